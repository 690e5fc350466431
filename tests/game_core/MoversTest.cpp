#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "playerdata/User.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitMoveController.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/Compound.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A floor (row 8, y 128 to 144) from x -64 to 640, a wall column at x 320 to 336 over it, two ladder
// columns (x 160 and 192) from row 2 down, the second with a rail cell on top of it; a pool room.
std::string Playground() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 40; ++x) main.Tile(4, x, 8, "wls.steel");
  for (int y = 0; y < 8; ++y) main.Tile(4, 20, y, "wls.steel");
  for (int y = 2; y < 8; ++y) main.Tile(2, 10, y, "ldr.wlwdn").Tile(2, 12, y, "ldr.wlwdn");
  main.Tile(2, 12, 1, "grf.rail");
  main.Unit("zombie", 500, 100).Unit("jeep", 560, 100).Unit("heli", 600, 40).Unit("bigbot", 440, 100);
  auto& pool = m.Room("pool");
  for (int x = -4; x < 40; ++x) pool.Tile(4, x, 8, "wls.steel");
  pool.Unit("boat", 100, 100);
  return m.Text();
}

class Movers : public ::testing::Test {
 protected:
  RoundRun r;
  void SetUp() override {
    r.Start(Playground());
    r.Run(2);  // the frame's gravity is known after the first step
  }
  Unit& Hero() { return *r.L().player_logic->mainunit; }
  Unit& Named(const std::string& name) {
    for (const UnitPtr& u : r.Round().map->room->units)
      if (u->name == name) return *u;
    ADD_FAILURE() << "no " << name;
    return *r.Round().map->room->units.front();
  }
  // The hero at a point with no input and no speed.
  Unit& HeroAt(double x, double y) {
    r.Round().SwitchRoom(r.Round().map->room->name, int(x), int(y));
    Unit& u = Hero();
    u.f_body->SetPosition({x, y});
    return At(u, x, y);
  }
  Unit& At(Unit& u, double x, double y, PhysVec v = {}) {
    u.f_body->SetPosition({x, y});
    u.f_body->SetVelocity(v);
    u.h_move = u.v_move = 0;
    u.jump = false;
    u.jump_time = 0;
    return u;
  }
  // One motion step, without a physics step after it.
  PhysVec Move(Unit& u) {
    r.L().units_logic->mover->Move(u);
    return u.f_body->Velocity();
  }
  PhysVec MoveWith(Unit& u, PhysVec v) {
    u.f_body->SetVelocity(v);
    return Move(u);
  }
  static constexpr double G = 9.8;  // 588 px/s^2 of room gravity over a 60th of a second
  // A unit standing on the floor has its body's bottom on the floor's top.
  static double OnFloor(const Unit& u) { return 128 - u.height / 2.0; }
};
}  // namespace

TEST_F(Movers, HeroRunsToItsSpeedAndCoastsWithoutInput) {
  Unit& u = HeroAt(48, 0);
  ASSERT_DOUBLE_EQ(r.Round().fzx->frame_gravy.y, G);
  At(u, 48, OnFloor(u));
  u.h_move = 1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).x, 24);  // steps of speed x 0.2
  EXPECT_EQ(u.scale_x, 1);
  EXPECT_EQ(u.view_dir, 0);
  EXPECT_DOUBLE_EQ(MoveWith(u, {110, 0}).x, 134);
  EXPECT_DOUBLE_EQ(MoveWith(u, {120, 0}).x, 120);  // at top speed
  u.h_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).x, -24);
  EXPECT_EQ(u.scale_x, -1);
  EXPECT_DOUBLE_EQ(u.view_dir, M_PI);
  u.h_move = 0;
  EXPECT_DOUBLE_EQ(MoveWith(u, {100, 0}).x, 95);
}

TEST_F(Movers, HeroJumpsOnceAPressFromTheGroundOnlyAndWallJumpsAwayFromAWall) {
  Unit& u = HeroAt(48, 0);
  At(u, 48, OnFloor(u));
  u.jump = true;
  EXPECT_DOUBLE_EQ(Move(u).y, -246);  // speed x 2.05
  EXPECT_TRUE(u.solid_ground);
  EXPECT_DOUBLE_EQ(Move(u).y, -246);  // held: no second push
  // In the air, away from walls.
  At(u, 48, 40);
  u.jump = true;
  EXPECT_DOUBLE_EQ(Move(u).y, 0);
  EXPECT_FALSE(u.solid_ground);
  EXPECT_FALSE(u.hang);
  // In the air against the wall on its right, pushing toward it: the wall takes the walk step's push,
  // and the jump throws him off it.
  At(u, 320 - u.width / 2.0 - 0.1, 60);
  u.h_move = 1;
  u.jump = true;
  PhysVec v = Move(u);
  EXPECT_TRUE(u.hang);
  EXPECT_DOUBLE_EQ(v.y, -(G + 120 * 1.7));
  EXPECT_DOUBLE_EQ(v.x, -180);
  // Hanging a pixel and a half from it, the walk step still pushes first.
  At(u, 320 - u.width / 2.0 - 1.5, 60);
  u.h_move = 1;
  u.jump = true;
  v = Move(u);
  EXPECT_TRUE(u.hang);
  EXPECT_DOUBLE_EQ(v.x, 24 - 180);
  // A unit in his way is no wall: he keeps shoving it.
  Unit& z = At(Named("zombie"), 500, 100);
  At(u, 500 - z.width / 2.0 - u.width / 2.0 - 0.1, 100);
  u.h_move = 1;
  EXPECT_DOUBLE_EQ(Move(u).x, 24);
}

TEST_F(Movers, HeroOnALadderClimbsToItsMiddleAndStaysPutWithoutInput) {
  Unit& u = HeroAt(165, 80);
  EXPECT_DOUBLE_EQ(MoveWith(u, {10, 50}).y, 0);  // falling stops: the step moves before its gravity
  EXPECT_DOUBLE_EQ(u.f_body->Velocity().x, 10 * 0.95 * 0.3);
  EXPECT_EQ(u.data.Num(Data::LADDERX), 168);
  u.v_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, -36);  // climb step: speed x 0.3
  EXPECT_DOUBLE_EQ(u.f_body->Position().x, 165 + 3 / 5.0);
  u.v_move = 0;
  u.jump = true;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, -246);  // jumps off the ladder
  // Above the ladder the cell under the feet counts; a rail cell at the centre does not.
  At(u, 165, 24);
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 50}).y, 0);
  At(u, 197, 24);
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 50}).y, 50);
  // A lit jet is no ladder.
  At(u, 165, 80);
  u.jet = 3;
  u.jet_current = 3;
  u.jet_on = true;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 50}).y, (50 - G) * 0.95);
}

TEST_F(Movers, EveryGravityCancelHoldsItsUnitWithinAPixelForTenSeconds) {
  // The hero on a ladder and under a lit jet, the jet robot in flight and a weightless flyer, with no
  // input: after a moment to settle, ten seconds of round time move none of them by a pixel.
  Game::user->settings.cold_keyboard = false;
  struct Case {
    const char* what;
    std::function<Unit&()> put;
  } cases[] = {
      {"hero on a ladder", [&]() -> Unit& { return HeroAt(165, 80); }},
      {"hero under a lit jet",
       [&]() -> Unit& {
         Unit& u = HeroAt(48, 40);
         u.jet = u.jet_current = 30;
         u.jet_on = true;
         return u;
       }},
      {"jet robot in flight",
       [&]() -> Unit& {
         Unit& b = At(Named("bigbot"), 440, 40);
         b.jet = b.jet_current = 30;
         b.jet_on = true;
         return b;
       }},
      {"weightless flyer",
       [&]() -> Unit& {
         Unit& h = At(Named("heli"), 600, 40);
         h.antigravity = 1;
         return h;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit& u = c.put();
    r.Run(60);
    const PhysVec from = u.f_body->Position();
    r.Run(600);
    const PhysVec to = u.f_body->Position();
    EXPECT_NEAR(to.y, from.y, 1);
    EXPECT_NEAR(to.x, from.x, 1);
  }
}

TEST(MoversWalls, HeroHoldingIntoAWallSlidesDownItAndJumpsOverALowOne) {
  // A wall eight tiles high at x 160 and one two tiles high at x 384, on a floor whose top is y 128.
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 40; ++x) main.Tile(4, x, 8, "wls.steel");
  for (int y = 0; y < 8; ++y) main.Tile(4, 10, y, "wls.steel");
  for (int y = 6; y < 8; ++y) main.Tile(4, 24, y, "wls.steel");
  RoundRun r;
  r.Start(m.Text());
  Game::user->settings.cold_keyboard = false;
  auto hero_at = [&](double x) -> Unit& {
    r.Round().SwitchRoom("main", int(x), 100);
    r.Run(30);
    return *r.L().player_logic->mainunit;
  };
  // Holding D against the high wall and pressing jump: he rises and comes back down within the jump's
  // time instead of hanging on the wall by his push (he used to hang there while D was held).
  Unit& u = hero_at(140);
  const double floor_y = 128 - u.height / 2.0;
  ASSERT_NEAR(u.f_body->Position().y, floor_y, 1);
  auto trace = r.Run(90, {RoundEvent::Down(0, 68), RoundEvent::Down(5, 32), RoundEvent::Up(10, 32)});
  double top = floor_y;
  for (const RoundDigest& d : trace) top = std::min(top, d.hero_y);
  EXPECT_LT(top, floor_y - 30) << "the jump rose";
  EXPECT_NEAR(trace.back().hero_y, floor_y, 1) << "and came down the wall";
  EXPECT_NEAR(trace.back().hero_x, 160 - u.width / 2.0, 0.5) << "against it, not sunk into it";
  r.Run(1, {RoundEvent::Up(0, 68)});
  // The low wall is jumped over while D is held.
  hero_at(360);
  trace = r.Run(90, {RoundEvent::Down(0, 68), RoundEvent::Down(5, 32), RoundEvent::Up(10, 32),
                     RoundEvent::Up(89, 68)});
  EXPECT_GT(trace.back().hero_x, 400) << "over the wall";
  EXPECT_NEAR(trace.back().hero_y, floor_y, 1);
}

TEST_F(Movers, HeroSwimsUpToHalfItsSpeedAndJumpsInWater) {
  r.Round().map->rooms.at("pool")->water_level = 64;
  r.Round().SwitchRoom("pool", 48, 100);
  ASSERT_EQ(Gh::WATER, 64);
  Unit& u = At(Hero(), 48, 100);
  u.v_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, -24);
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, -59}).y, -83);
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, -60}).y, -60);  // half the speed already
  u.v_move = 0;
  u.jump = true;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, -246);
  // Above the water line nothing swims.
  At(u, 48, 40);
  u.v_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, 0);
}

TEST_F(Movers, JetPackLightsOnlyInTheAirWithMoreThanHalfItsFuelAndRefills) {
  Unit& u = HeroAt(48, 0);
  u.jet = 3;
  u.jet_current = 3;
  // From the ground the first press jumps.
  At(u, 48, OnFloor(u));
  u.jump = true;
  EXPECT_DOUBLE_EQ(Move(u).y, -246);
  EXPECT_FALSE(u.jet_on);
  // In the air it lights, and flight cancels gravity.
  At(u, 48, 40);
  u.jump = true;
  Move(u);
  EXPECT_TRUE(u.jet_on);
  EXPECT_DOUBLE_EQ(u.jet_current, 3 - Gh::DELTA);
  u.jump = false;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 20}).y, (20 - G) * 0.95);  // the last step's gravity off, then damped
  u.v_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(u, {0, 0}).y, -24 - G);
  u.v_move = 0;
  // A second press puts it out; out, the fuel refills at three quarters of the burn.
  u.jump = true;
  Move(u);
  EXPECT_FALSE(u.jet_on);
  u.jump = false;
  u.jet_current = 1;
  Move(u);
  EXPECT_DOUBLE_EQ(u.jet_current, 1 + Gh::DELTA * 0.75);
  // Half the fuel is not enough to light it.
  u.jet_current = 1.5;
  u.jump = true;
  Move(u);
  EXPECT_FALSE(u.jet_on);
  // The last drop of fuel puts it out.
  u.jump = false;
  Move(u);
  u.jet_on = true;
  u.jet_current = Gh::DELTA / 2;
  Move(u);
  EXPECT_FALSE(u.jet_on);
}

TEST_F(Movers, WalkerOnlyWalksAndTheHeroMoverRestsWhileABulletIsSteered) {
  Unit& z = Named("zombie");
  ASSERT_EQ(z.motion_id, UnitMoveController::MAN);
  At(z, 500, OnFloor(z));
  z.h_move = 1;
  z.jump = true;
  PhysVec v = Move(z);
  EXPECT_DOUBLE_EQ(v.x, 6);  // speed 30 x 0.2
  EXPECT_DOUBLE_EQ(v.y, 0);
  EXPECT_EQ(z.jump_time, 1);
  Move(z);
  EXPECT_EQ(z.jump_time, 2);
  z.jump = false;
  Move(z);
  EXPECT_EQ(z.jump_time, 0);
  Unit& u = HeroAt(48, 0);
  At(u, 48, OnFloor(u));
  r.L().player_logic->skipcam = true;
  u.h_move = 1;
  EXPECT_DOUBLE_EQ(Move(u).x, 0);
}

TEST_F(Movers, WalkAndFlyTakesOffFromTheGroundAndFliesOnItsFuel) {
  Unit& b = Named("bigbot");
  ASSERT_EQ(b.motion_id, UnitMoveController::WALK_AND_FLY);
  ASSERT_EQ(b.jet, 10);
  At(b, 440, OnFloor(b));
  b.h_move = -1;
  b.jump = true;
  PhysVec v = Move(b);
  EXPECT_TRUE(b.jet_on);
  EXPECT_EQ(b.scale_x, -1);
  EXPECT_DOUBLE_EQ(v.x, -12);
  EXPECT_DOUBLE_EQ(v.y, -60 * 2.05 - G);  // take-off, then the jet cancels gravity
  EXPECT_DOUBLE_EQ(b.jet_current, 10 - Gh::DELTA);
  b.h_move = 0;
  b.jump = false;
  b.v_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(b, {0, 0}).y, -G - 18);
  // Another press puts it out; then the fuel refills at half the burn.
  b.v_move = 0;
  b.jump = true;
  Move(b);
  EXPECT_FALSE(b.jet_on);
  b.jump = false;
  b.jet_current = 4;
  Move(b);
  EXPECT_DOUBLE_EQ(b.jet_current, 4 + Gh::DELTA * 0.5);
  // With a tenth of the fuel or less it lights without taking off; an empty jet goes out.
  At(b, 440, OnFloor(b));
  b.jet_current = 1;
  b.jump = true;
  EXPECT_DOUBLE_EQ(Move(b).y, -G);
  EXPECT_TRUE(b.jet_on);
  b.jump = false;
  b.jet_current = Gh::DELTA / 2;
  EXPECT_DOUBLE_EQ(MoveWith(b, {0, 0}).y, 0);
  EXPECT_FALSE(b.jet_on);
}

TEST_F(Movers, CarPushesByTheGripOfItsDrivenWheelsAndBrakes) {
  Unit& c = Named("jeep");
  ASSERT_EQ(c.motion_id, UnitMoveController::CAR);
  auto drive = [&](int d) { (*c.shared_data)["drive"] = DataValue(std::to_string(d)); };
  // The shipped jeep is a compound: its driven wheels turn.
  ASSERT_TRUE(c.compaunder && c.f_compaund && c.f_compaund->bodies.size() == 3u);
  drive(3);
  c.h_move = -1;
  Move(c);
  EXPECT_DOUBLE_EQ(c.f_compaund->bodies[2]->AngularVelocity(), -c.speed) << "the front wheel";
  EXPECT_DOUBLE_EQ(c.f_compaund->bodies[1]->AngularVelocity(), 0);
  c.jump = true;
  Move(c);
  EXPECT_DOUBLE_EQ(c.f_compaund->bodies[2]->AngularVelocity(), 0) << "the brake stops both";
  // A car of one body is pushed by the grip of the wheels its probes find on the ground.
  r.Round().fzx->DrawUnit(c, false);
  c.f_shape = "";
  c.compaunder = false;
  r.Round().fzx->DrawUnit(c, true);
  ASSERT_TRUE(c.f_body);
  struct Case {
    double x, y;
    int drive;
    double dvx;
  } cases[] = {
      {560, OnFloor(c), 1, 22}, {560, OnFloor(c), 2, 22},  // both wheels on the floor
      {560, 40, 1, 0},          {560, 40, 2, 0},          {560, 40, 3, 0}, {560, 40, 4, 22},  // in the air
      {-50, OnFloor(c), 1, 0},  {-50, OnFloor(c), 2, 11}, {-50, OnFloor(c), 3, 22},  // rear wheel off the edge
  };
  for (const Case& k : cases) {
    drive(k.drive);
    At(c, k.x, k.y);
    c.h_move = 1;
    EXPECT_DOUBLE_EQ(Move(c).x, k.dvx) << "drive " << k.drive << " at " << k.x << ", " << k.y;
    EXPECT_EQ(c.scale_x, 1);  // a car never turns by itself
  }
  drive(2);
  At(c, 560, OnFloor(c));
  c.h_move = 1;
  EXPECT_DOUBLE_EQ(MoveWith(c, {220, 0}).x, 220);  // at top speed
  c.h_move = 0;
  c.jump = true;  // the brake: both wheels give a grip of 1
  PhysVec v = MoveWith(c, {60, 80});
  EXPECT_NEAR(std::hypot(v.x, v.y), 100 - 220 / 20.0, 1e-9);
  EXPECT_NEAR(v.x / v.y, 0.75, 1e-12);
  c.jump = false;
  EXPECT_DOUBLE_EQ(MoveWith(c, {60, 0}).x, 60);  // no input: the car is left alone
}

TEST_F(Movers, FlyerAcceleratesWithoutLimitAndBrakesInTheAir) {
  Unit& h = Named("heli");
  ASSERT_EQ(h.motion_id, UnitMoveController::FLY);
  At(h, 600, 40);
  h.antigravity = 0;
  EXPECT_DOUBLE_EQ(MoveWith(h, {0, 0}).y, 0);
  h.antigravity = 1;
  EXPECT_DOUBLE_EQ(MoveWith(h, {0, 0}).y, -G);
  h.v_move = -1;
  h.h_move = 1;
  PhysVec v = MoveWith(h, {500, 0});
  EXPECT_DOUBLE_EQ(v.x, 516);
  EXPECT_DOUBLE_EQ(v.y, -G - 16);
  h.v_move = h.h_move = 0;
  h.antigravity = 0;
  h.jump = true;
  v = MoveWith(h, {100, 50});
  EXPECT_DOUBLE_EQ(v.x, 90);
  EXPECT_DOUBLE_EQ(v.y, 45);
}

TEST_F(Movers, BoatDrivesOnlyWithItsBottomInTheWater) {
  r.Round().map->rooms.at("pool")->water_level = 64;
  r.Round().SwitchRoom("pool", 48, 100);
  Unit& b = Named("boat");
  ASSERT_EQ(b.motion_id, UnitMoveController::BOAT);
  b.h_move = 1;
  At(b, 100, 100);
  b.h_move = -1;
  EXPECT_DOUBLE_EQ(MoveWith(b, {0, 0}).x, -10);
  EXPECT_DOUBLE_EQ(MoveWith(b, {-450, 0}).x, -450);  // at top speed
  At(b, 100, 64 - b.pivot_y);  // its bottom on the water line
  b.h_move = 1;
  EXPECT_DOUBLE_EQ(MoveWith(b, {0, 0}).x, 0);
  Gh::WATER = 0;  // dry land
  At(b, 100, 100);
  b.h_move = 1;
  EXPECT_DOUBLE_EQ(MoveWith(b, {0, 0}).x, 0);
}

TEST_F(Movers, KeysRunJumpAndClimbTheHeroThroughTheRoom) {
  Game::user->settings.cold_keyboard = false;
  HeroAt(100, 100);
  r.Run(30);
  Unit& u = Hero();
  const PhysVec start = u.f_body->Position();
  ASSERT_NEAR(start.y, OnFloor(u), 1);
  // A second of A: near top speed after the first few frames (a step may overshoot it a little).
  auto trace = r.Run(61, {RoundEvent::Down(0, 65), RoundEvent::Up(60, 65)});
  EXPECT_GT(start.x - trace[59].hero_x, 90);
  EXPECT_LT(start.x - trace[59].hero_x, 150);
  // A jump rises and lands again.
  trace = r.Run(90, {RoundEvent::Down(0, 32), RoundEvent::Up(5, 32)});
  double top = start.y;
  for (const RoundDigest& d : trace) top = std::min(top, d.hero_y);
  EXPECT_LT(top, start.y - 40);
  EXPECT_NEAR(trace.back().hero_y, OnFloor(u), 1);
  // Up the ladder by W, and held on it once the key is let go.
  HeroAt(168, OnFloor(u));
  trace = r.Run(60, {RoundEvent::Down(0, 87), RoundEvent::Up(40, 87)});
  EXPECT_LT(trace[39].hero_y, OnFloor(u) - 40);
  EXPECT_NEAR(trace[59].hero_y, trace[45].hero_y, 2);
}
