#include "game_core/gui/swf_pops/IngamePopMenu.h"

#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

IngamePopMenu::IngamePopMenu() {
  if (CanShow()) Sys::screen->swf->Clean();
}

bool IngamePopMenu::CanShow() { return Sys::screen && Sys::screen->swf && Sys::screen->swf->content; }

bool IngamePopMenu::Show(const std::shared_ptr<IngamePopMenu>& pop) {
  if (!pop || !CanShow()) return false;
  Sys::screen->swf->content->AddChild(pop);
  return true;
}
