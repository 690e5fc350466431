/*
 * Fills the pause pop-up in a fixed order: title, back, restart, the buttons that depend on the
 * round, and the exit button last.
 */
#include "game_core/gui/swf_pops/BasicPause.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/gui/swf_pops/assets/PopTitle.h"
#include "playerdata/RoundStarter.h"
#include "sys/Lan.h"

BasicPause::BasicPause() {
  name = "pause";
  Init();
}

void BasicPause::Build() {
  const RoundStarter* rs = Game::g ? Game::g->roundStarter.get() : nullptr;
  AddDo(PopTitle::Make("<" + Lan::Go("pause") + ">"));
  AddB("back");
  AddSpace();
  AddB("restart");
  // Without a running round there is no starter, and both optional buttons are left out.
  if (rs && rs->round_type == 40) AddB("nextone");
  if (rs && rs->back_to_editor) AddB("editor");
  PopTitle::ExitButton(*this);
}
