#include "microgames/simple/MgCarsOne.h"

#include "microgames/MgButtons.h"
#include "microgames/MicroWorld.h"

namespace {
using Handed = std::vector<std::string>;

struct Cars : MicroWorld {
  std::shared_ptr<MgCarsOne> game;
  void SetUp() override {
    MicroWorld::SetUp();
    MicroGame::services.random = [] { return 0.5; };  // building 4 everywhere
    game = MicroGame::Start<MgCarsOne>();
  }
  uint32_t Pixel(double kx, double ky) {  // stage pixel of a point of the game sprite
    const double s = game->keep->scale_x;
    return run.h.ReadPixel(int(game->keep->x + kx * s + s / 2), int(game->keep->y + ky * s + s / 2)) & 0xFFFFFF;
  }
};
}  // namespace

TEST_F(Cars, TheRaceIsWonAfter1800TicksAndTheCarLeavesTheTopOfTheRoad) {
  EXPECT_TRUE(game->use_timer);
  EXPECT_EQ(game->mode, MgCarsOne::MODE_ROAD);
  EXPECT_DOUBLE_EQ(game->keep->scale_x, Sys::screen->hight / 120.0);
  EXPECT_EQ(game->keep->y, 0);
  EXPECT_EQ(game->buildings->NumChildren(), 8);  // four rows of pairs
  EXPECT_EQ(game->buildings->GetChildAt(0)->y, 120);
  EXPECT_EQ(game->buildings->GetChildAt(1)->scale_x, -1);

  Frames(40);
  EXPECT_EQ(game->time, 40);
  EXPECT_EQ(game->lines->y, -6 + 40 % 6);
  EXPECT_EQ(game->buildings->y, 40);
  ASSERT_EQ(game->buildings->NumChildren(), 8);  // the oldest pair made room for one above the view
  EXPECT_EQ(game->buildings->GetChildAt(0)->y, 80);
  EXPECT_EQ(game->buildings->GetChildAt(7)->y, -80);

  // The car as the player sees it: red body on the road, where the road was before it moves off.
  Key(int(Game::user->keyboard.up), true);
  Frames(30);
  EXPECT_EQ(game->car->y, 70);
  EXPECT_EQ(Pixel(9 + game->car->x + 3, game->car->y + 2), 0xC82222u);

  game->time = 1799;
  Frames(1);
  EXPECT_EQ(game->mode, MgCarsOne::MODE_WIN);
  EXPECT_EQ(game->car->y, 69);
  const double scenery = game->buildings->y, lanes = game->lines->y;
  Key(int(Game::user->keyboard.up), false);
  Key(int(Game::user->keyboard.left), true);  // keys change nothing once the race is over
  EXPECT_FALSE(game->move_l);
  Frames(87);
  EXPECT_EQ(game->car->y, -18);
  EXPECT_NE(game->timex, 0);
  Frames(1);
  EXPECT_EQ(game->car->y, -19);
  EXPECT_EQ(game->timex, 0);  // stopped: the last picture stays
  Frames(5);
  EXPECT_EQ(game->time, 1800 + 88);
  EXPECT_EQ(game->buildings->y, scenery);
  EXPECT_EQ(game->lines->y, lanes);
  EXPECT_TRUE(game->Running());  // reports nothing; it is left with the back action
}

TEST_F(Cars, SteeringIntoTheRoadsideNeverLosesTheRace) {
  // Nothing on the road can be hit: held against each side, the car stays on the road and drives on.
  struct Case {
    std::vector<int> held;
    double x, y;
  } cases[] = {{{MgButtons::LEFT, MgButtons::UP}, 1, 16},
               {{MgButtons::RIGHT, MgButtons::DOWN}, 53, 100},
               {{MgButtons::LEFT, MgButtons::RIGHT, MgButtons::DOWN, MgButtons::FIRE}, 30, 100}};
  for (const Case& c : cases) {
    game->car->x = 30;
    game->car->y = 60;
    for (int code : {MgButtons::UP, MgButtons::DOWN, MgButtons::LEFT, MgButtons::RIGHT}) game->InputAction(code, false);
    for (int code : c.held) game->InputAction(code, true);
    Frames(120);
    EXPECT_EQ(game->car->x, c.x);
    EXPECT_EQ(game->car->y, c.y);
    EXPECT_EQ(game->mode, MgCarsOne::MODE_ROAD);
  }
}

TEST_F(Cars, TheBackKeyAndThePadsBackLeaveTheGame) {
  Frames(10);
  Key(27, true);
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(game->keep->Parent(), nullptr);  // its picture goes with it
  EXPECT_EQ(Game::mainMenu->now, 2);
  EXPECT_GT(Flat().content->NumChildren(), 0);  // the main page is back in its place
  EXPECT_EQ(handed, (Handed{"input 4", "cursor on"}));
  const int time = game->time;
  Frames(3);
  EXPECT_EQ(game->time, time);  // its timer is gone

  handed.clear();
  Game::user->pad.back = "button_2";
  game = MicroGame::Start<MgCarsOne>();
  Frames(1900);  // a finished race can be left too
  Pad("button_2", 1);
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(handed, (Handed{"input 4", "cursor on"}));
}
