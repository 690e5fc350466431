/*
 * Shows a pop-up as a screen-wide backdrop under a scaled, centred container, hung into the
 * stage's content. While it is up the back function closes it; its removal, by Close or otherwise,
 * runs Clean once and points the back function at the main menu, if there is one.
 */
#include "menu/sw_parts/pops/MenuPop.h"

#include "Game.h"
#include "menu/SmallMenu.h"
#include "menu/elements/FilledRect.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

MenuPop::~MenuPop() = default;

void MenuPop::Show() {
  const int sw = Sys::screen ? Sys::screen->width : 0;
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  back = std::make_shared<FilledRect>(sw, sh, BACK_COLOUR, BACK_OPACITY);
  AddChild(back);
  keep = std::make_shared<DisplayContainer>();
  keep->scale_x = keep->scale_y = Game::screen ? Game::screen->menu_scale : 1;
  Build();
  AddChild(keep);
  // Measured after Build, since the size comes from what it put in: 300 wide on a screen of 800
  // gives x 250.
  keep->x = sw / 2.0 - keep->Width() / 2;
  keep->y = sh / 2.0 - keep->Height() / 2;
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->content->AddChild(weak_from_this().lock());
  std::weak_ptr<DisplayObject> self = weak_from_this();
  if (Sys::hardInput) Sys::hardInput->SetBackFunction([self] {
    if (auto hold = self.lock()) static_cast<MenuPop*>(hold.get())->Close();
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    Off(removed_id_);
    if (cleaned_) return;
    cleaned_ = true;
    Clean();
    if (Sys::hardInput && Game::mainMenu) Sys::hardInput->SetBackFunction([] {
      if (Game::mainMenu) Game::mainMenu->GoToPrevPage();
    });
  });
}

void MenuPop::Close() {
  SwfStage* swf = Sys::screen ? Sys::screen->swf.get() : nullptr;
  // Does nothing unless the pop-up hangs directly in the content, so closing one that was not
  // shown has no effect.
  if (!swf || Parent() != swf->content.get()) return;
  auto hold = weak_from_this().lock();  // the content may hold the last reference
  swf->content->RemoveChild(this);
}
