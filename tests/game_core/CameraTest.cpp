#include <gtest/gtest.h>

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/Camera.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "parts/PartsServices.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "sys/ScreenGame.h"

namespace {
// A round whose view is 320 by 180 field pixels (centre 160, 90; calm offsets 64, 36) in a room whose
// extent is set by hand before each camera is made.
struct CameraWorld : ::testing::Test {
  RoundRun r;
  void SetUp() override {
    MapText m;
    m.Room("main");
    r.Start(m.Text());
    Game::screen->game_width = 320;
    Game::screen->game_hight = 180;
    Extent(0, 2000, 1000);
  }
  void Extent(double left, double right, double bottom) {
    r.L().min_x = left;
    r.L().max_x = right;
    r.L().max_y = bottom;
  }
  Room& Now() { return *r.Round().map->room; }
};
}  // namespace

TEST_F(CameraWorld, ApproachIsATenthWithinTheCalmOffsetAndGrowsWithTheSquareBeyond) {
  struct Step {
    double dx, dy;      // target relative to the view's centre
    double move_x, move_y;  // what one frame moves the view
  };
  const Step steps[] = {
      {10, 0, 1, 0},          // inside the calm offset: a tenth
      {-10, 5, -1, 0.5},
      {64, 36, 6.4, 3.6},     // exactly at the calm offsets: still linear
      {128, 0, 25.6, 0},      // 128 x (128 / 64) x 0.1
      {0, 72, 0, 14.4},       // 72 x (72 / 36) x 0.1
      {-200, 0, -62.5, 0},
      {640, 0, 640, 0},      // ten calm offsets away the square would overshoot: the target is reached
      {-700, -1500, -700, -1500},
  };
  for (const Step& s : steps) {
    Camera cam(1000, 500);
    double x0 = cam.x, y0 = cam.y;
    EXPECT_EQ(x0, 1000 - 160);
    EXPECT_EQ(y0, 500 - 90);
    cam.SetTarget(1000 + s.dx, 500 + s.dy);
    cam.Frame();
    EXPECT_NEAR(cam.x - x0, s.move_x, 1e-9) << s.dx << "," << s.dy;
    EXPECT_NEAR(cam.y - y0, s.move_y, 1e-9) << s.dx << "," << s.dy;
    EXPECT_DOUBLE_EQ(cam.mic_x, cam.x + 160);
    EXPECT_DOUBLE_EQ(cam.mic_y, cam.y + 90);
  }
}

TEST_F(CameraWorld, ClampsToTheExtentAndTheTopLimit) {
  Extent(100, 1100, 600);  // min_x 84, max_x 1100 - 320 + 16 = 796, max_y 600 - 180 + 16 = 436
  Camera cam(500, 300);
  EXPECT_EQ(cam.min_x, 84);
  EXPECT_EQ(cam.max_x, 796);
  EXPECT_EQ(cam.max_y, 436);
  EXPECT_FALSE(cam.y_top_limit);
  struct Target {
    double x, y, want_x, want_y;
  };
  const Target targets[] = {{-5000, 300, 84, 210}, {9000, 300, 796, 210}, {500, 9000, 340, 436}};
  for (const Target& t : targets) {
    for (int i = 0; i < 200; ++i) {
      cam.SetTarget(t.x, t.y);
      cam.Frame();
    }
    EXPECT_NEAR(cam.x, t.want_x, 1e-6) << t.x << "," << t.y;
    EXPECT_NEAR(cam.y, t.want_y, 1e-6) << t.x << "," << t.y;
  }
  // Up is free without a top limit, and a far target is reached and kept, not overshot back and forth;
  // with a top limit the view stops 16 above the limit's row; where that leaves no room to move, the view
  // is fixed halfway between the two limits.
  for (int i = 0; i < 200; ++i) {
    cam.SetTarget(500, -5000);
    cam.Frame();
  }
  EXPECT_NEAR(cam.y, -5090, 1e-6);
  Now().min_y = 480;  // "set toplimit" at row 30
  Camera top(500, 300);
  EXPECT_TRUE(top.y_top_limit);
  EXPECT_EQ(top.min_y, 464);
  for (int i = 0; i < 200; ++i) {
    top.SetTarget(500, -5000);
    top.Frame();
  }
  EXPECT_EQ(top.y, 450);  // max_y 436 lies above min_y 464
  Now().min_y = 96;
  Camera free_top(500, 300);
  for (int i = 0; i < 200; ++i) {
    free_top.SetTarget(500, -5000);
    free_top.Frame();
  }
  EXPECT_EQ(free_top.y, 80);
}

TEST_F(CameraWorld, NarrowRoomsAreCentredAndAFocusNeverMoves) {
  Extent(0, 320, 1000);  // exactly as wide as the view: max_x - min_x = 32, still free
  Camera wide(100, 100);
  EXPECT_EQ(wide.max_x - wide.min_x, 32);
  wide.SetTarget(5000, 100);
  for (int i = 0; i < 100; ++i) wide.Frame();
  EXPECT_EQ(wide.x, wide.max_x);
  Extent(0, 288, 1000);  // 32 narrower: fixed at the middle
  Camera narrow(100, 100);
  EXPECT_EQ(narrow.x, -16);
  narrow.SetTarget(5000, 100);
  for (int i = 0; i < 50; ++i) narrow.Frame();
  EXPECT_EQ(narrow.x, -16);

  Now().cam_focus = Room::GetTagVec(20, 10);  // centre 328, 168
  Camera fixed(0, 0);
  for (int i = 0; i < 50; ++i) {
    fixed.inert_x += 30;
    fixed.inert_y -= 30;
    fixed.SetTarget(-4000, 4000);
    fixed.Frame();
  }
  EXPECT_EQ(fixed.x, 328 - 160);
  EXPECT_EQ(fixed.y, 168 - 90);
  EXPECT_EQ(fixed.mic_x, 328);
  EXPECT_EQ(fixed.mic_y, 168);
}

TEST_F(CameraWorld, ShakeDecaysByTenthsOnEveryTargetAndStopsWhereRoundingHoldsIt) {
  Camera cam(500, 300);
  cam.inert_x = 5;
  cam.inert_y = -5;
  // Halves round up: the positive offset keeps a tenth more than the negative one.
  const double want_x[] = {4.5, 4.1, 3.7, 3.3}, want_y[] = {-4.5, -4, -3.6, -3.2};
  for (int i = 0; i < 4; ++i) {
    cam.SetTarget(500, 300);
    EXPECT_DOUBLE_EQ(cam.inert_x, want_x[i]);
    EXPECT_DOUBLE_EQ(cam.inert_y, want_y[i]);
  }
  for (int i = 0; i < 100; ++i) cam.SetTarget(500, 300);
  EXPECT_DOUBLE_EQ(cam.inert_x, 0.5);
  EXPECT_DOUBLE_EQ(cam.inert_y, -0.4);
  // The offset moves the target: the view settles shifted by it.
  for (int i = 0; i < 300; ++i) {
    cam.SetTarget(500, 300);
    cam.Frame();
  }
  EXPECT_NEAR(cam.x, 500 - 160 + 0.5, 1e-6);
  // Without targets the offsets stay.
  cam.inert_x = 7;
  for (int i = 0; i < 10; ++i) cam.Frame();
  EXPECT_EQ(cam.inert_x, 7);
}

TEST_F(CameraWorld, TheSoundListenerIsTheCentreOfTheRoundsView) {
  r.L().camera = std::make_unique<Camera>(40, 30);
  Camera& cam = *r.L().camera;
  cam.SetTarget(100, 50);
  r.Run(5);
  EXPECT_NE(cam.x, 40 - 160);
  auto [mx, my] = PartsServices::services.listener();
  EXPECT_DOUBLE_EQ(mx, cam.mic_x);
  EXPECT_DOUBLE_EQ(my, cam.mic_y);
  EXPECT_DOUBLE_EQ(cam.mic_x, cam.x + Game::screen->game_width / 2.0);
  Game::g.Drop();
  auto [nx, ny] = PartsServices::services.listener();
  EXPECT_EQ(nx, 0);
  EXPECT_EQ(ny, 0);
}
