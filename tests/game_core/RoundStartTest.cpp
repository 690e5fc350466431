/*
 * Boots the application through its real start-up chain up to the main menu, then launches a round
 * from map text and checks that it is published in Game::g and advanced by the frame loop.
 */
#include <gtest/gtest.h>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "menu/SmallMenu.h"
#include "playerdata/RoundStarter.h"
#include "sys/Executer.h"
#include "sys/SysRun.h"

namespace {
// The real start-up chain with the shipped data folder, then a round screen from a map text.
struct RoundScreen : ::testing::Test {
  SysRun run;
  void SetUp() override {
    run.h.Options().folder_app = GW_SOURCE_DATA_DIR;
    run.Start();
    // The menu comes up some frames after the start, so this steps until it does; the cap of 60
    // turns a start-up that never arrives into a failed assertion instead of an endless loop.
    for (int f = 0; f < 60 && !Game::mainMenu; ++f) run.h.StepFrames(1);
    ASSERT_NE(Game::mainMenu, nullptr);
  }
  void StartRound(const std::string& map) {
    (new Executer())->RunGameFromString(map, nullptr);
    for (int f = 0; f < 60 && !Game::g; ++f) run.h.StepFrames(1);
    ASSERT_NE(Game::g, nullptr);
  }
};
}  // namespace

TEST_F(RoundScreen, SwitchBuildsTheRoundAndItsLoopRuns) {
  StartRound("<map><room name=\"main\"/></map>");
  GrubwickTheGame& g = *Game::g;
  ASSERT_NE(g.logic, nullptr);
  EXPECT_EQ(g.logic->condition, 0);
  ASSERT_NE(g.map, nullptr);
  ASSERT_NE(g.map->room, nullptr);
  EXPECT_EQ(g.map->room->name, "main");
  EXPECT_DOUBLE_EQ(Gh::MULT, 1);
  EXPECT_DOUBLE_EQ(Gh::DELTA, 1.0 / 60);
  run.h.StepFrames(30);
  // 30 steps of 1/60 s make 0.5 s; the tolerance absorbs the rounding of the repeated sum.
  EXPECT_NEAR(Gh::TIME, 30.0 / 60, 1e-9);
  EXPECT_TRUE(run.Has("[G] Now room is main"));
  ASSERT_NE(g.logic->player_logic, nullptr);
  EXPECT_NE(g.logic->player_logic->mainunit, nullptr);
}
