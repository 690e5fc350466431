#include "game_core/gui/swf_pops/DeathScreen.h"

#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

// An in-game pop-up takes the flat layer for itself.
DeathScreen::DeathScreen() {
  name = "fail";
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
}
