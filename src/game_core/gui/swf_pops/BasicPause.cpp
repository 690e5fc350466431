#include "game_core/gui/swf_pops/BasicPause.h"

#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

// An in-game pop-up takes the flat layer for itself.
BasicPause::BasicPause() {
  name = "pause";
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
}
