// The "game" line: a micro-game over the paused round, and the way back into the running round.
#include "amap/scripts/ScriptFixture.h"
#include "game_core/Gh.h"
#include "microgames/simple/MgLanding.h"
#include "playerdata/User.h"
#include "sys/HardInput.h"

namespace {
std::string InputName() { return Sys::hardInput->Current() ? Sys::hardInput->Current()->Name() : ""; }

// Plays the landing game to its end: on the strip (won) or beside it.
void Land(ScriptFixture& f, bool on_strip) {
  auto game = std::dynamic_pointer_cast<MgLanding>(Game::microgame);
  ASSERT_NE(game, nullptr);
  game->v_pos = on_strip ? 0 : 0.9;
  game->h_pos = 0;
  game->v_speed = game->h_speed = 0;
  game->alt = 1;
  for (int i = 0; i < 400 && Game::microgame; ++i) f.r.H().StepFrames(1);
  ASSERT_EQ(Game::microgame, nullptr) << "the game never ended";
}
}  // namespace

TEST(RunMicroGame, AMicroGameStartedFromARoundsScriptReturnsToTheRunningRoundWithItsInput) {
  ScriptFixture f;
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    f.Reset();
    f.Run(f.Tr(2), "map game landing 3 4");
    ASSERT_NE(Game::microgame, nullptr);
    EXPECT_EQ(f.L().condition, 1);
    EXPECT_EQ(InputName(), "MicroGame controller");
    const double paused_at = Gh::TIME;
    Land(f, won);

    EXPECT_EQ(f.L().condition, 0);
    EXPECT_EQ(InputName(), "Main game controller");
    EXPECT_EQ(Sys::screen->swf->content->NumChildren(), 0);
    EXPECT_EQ(f.Rv("won"), won ? "yes" : "<unset>");
    EXPECT_EQ(f.Rv("lost"), won ? "<unset>" : "yes");
    EXPECT_DOUBLE_EQ(Gh::TIME, paused_at);  // the round stood still under the game

    // The round runs on and its keys reach the hero again.
    const unsigned right = Game::user->keyboard.right;
    f.r.Run(5, {RoundEvent::Down(1, int(right))});
    EXPECT_GT(Gh::TIME, paused_at);
    EXPECT_EQ(f.Hero()->h_move, 1);
    f.r.Run(1, {RoundEvent::Up(0, int(right))});
  }
}

TEST(RunMicroGame, AnEndingRoundStartsNoGame) {
  ScriptFixture f;
  f.L().WinGame();
  f.Run(f.Tr(2), "map game landing 3 4");
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(f.L().condition, 2);
}
