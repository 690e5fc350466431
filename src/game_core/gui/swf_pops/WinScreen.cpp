#include "game_core/gui/swf_pops/WinScreen.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"
#include "parts/coins/Coiner.h"

WinScreen::WinScreen() {
  name = "win";
  if (Game::coiner) {
    coins = Game::coiner->LevelCoint();
    total = Game::coiner->Get();
  }
  On(EventType::ENTER_FRAME, [this](DisplayEvent&) { Fade(); });
}

void WinScreen::Fade() {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic) return;
  double& a = g->field ? g->field->alpha : own_alpha_;
  if (a > 0) a -= 0.01;
  if (a <= 0) g->logic->condition = 3;
}
