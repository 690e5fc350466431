/*
 * Builds the victory column and drives the end of the round from its frame event. The constructor
 * reads the coins before Init, because Build derives the counting step from them. Fade does two
 * independent jobs: it lowers the field's opacity until the round is marked done, and it raises
 * the number on the score line.
 */
#include "game_core/gui/swf_pops/WinScreen.h"

#include <algorithm>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/assets/PopTitle.h"
#include "game_core/screen/Field.h"
#include "parts/coins/Coiner.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Lan.h"
#include "sys/fonts/RastTextField.h"

WinScreen::WinScreen() : IngamePopMenu(false) {
  name = "win";
  if (Game::coiner) {
    coins = std::max(0, Game::coiner->LevelCoint());
    total = Game::coiner->Get();
  }
  Init();
}

void WinScreen::Build() {
  score = PopTitle::Make("+0");
  score->name = "score";
  // Rounds up: 130 coins give (130 + 59) / 60 = 3 a frame, which reaches 130 in 44 frames.
  step = (coins + COUNT_FRAMES - 1) / COUNT_FRAMES;
  frame_id_ = On(EventType::ENTER_FRAME, [this](DisplayEvent&) { Fade(); });
  const RoundStarter* rs = Game::g ? Game::g->roundStarter.get() : nullptr;
  AddDo(PopTitle::Make("<" + Lan::Go("victory") + ">"));
  if (rs && rs->money_pop) AddDo(score);
  const Season* s = rs ? rs->ssn : nullptr;
  // Needs an existing next episode: in a season of 10, ep 8 offers index 9 and ep 9 offers none.
  // The test on ep also stops the button from 16 on.
  if (s && rs->ep < 16 && size_t(rs->ep + 1) < s->episodes.size() && s->episodes[size_t(rs->ep + 1)]) AddB("nextone");
  AddSpace();
  AddB("restart");
  if (rs && rs->back_to_editor) AddB("editor");
  PopTitle::ExitButton(*this);
}

void WinScreen::OnClean() { Off(frame_id_); }

double WinScreen::FieldAlpha() const {
  GrubwickTheGame* g = Game::g;
  return g && g->field ? g->field->alpha : own_alpha_;
}

void WinScreen::Fade() {
  GrubwickTheGame* g = Game::g;
  if (Logic* logic = Logic::Now()) {
    double& a = g->field ? g->field->alpha : own_alpha_;
    if (a > 0) {
      a -= FADE_STEP;
      if (a < 1e-9) a = 0;  // a hundred steps of 0.01 from 1 end at 0, not a rounding error above it
    }
    // Sets the condition once, so later frames do not overwrite a value set after it.
    if (a <= 0 && !done_) {
      done_ = true;
      logic->condition = Condition::GAME_DONE;
    }
  }
  const RoundStarter* rs = g ? g->roundStarter.get() : nullptr;
  if (rs && rs->money_pop && shown < coins && score) {
    shown = std::min(coins, shown + step);
    score->Text("+" + std::to_string(shown));
    // The line widens as digits are added, so it is centred again after each change.
    score->x = -score->Width() / 2;
  }
}
