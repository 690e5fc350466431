/*
 * Fills the defeat column from top to bottom: title, restart, the editor button if the round's
 * starter asks for it, and the exit.
 */
#include "game_core/gui/swf_pops/DeathScreen.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/gui/swf_pops/assets/PopTitle.h"
#include "playerdata/RoundStarter.h"
#include "sys/Lan.h"

DeathScreen::DeathScreen() : IngamePopMenu(false) {
  name = "fail";
  Init();
}

void DeathScreen::Build() {
  const RoundStarter* rs = Game::g ? Game::g->roundStarter.get() : nullptr;
  AddDo(PopTitle::Make(PopTitle::SKULL + Lan::Go("fail") + PopTitle::SKULL));
  AddB("restart");
  // Moves restart itself down, away from the title; later buttons stack below its new place.
  AddSpace();
  if (rs && rs->back_to_editor) AddB("editor");
  PopTitle::ExitButton(*this);
}
