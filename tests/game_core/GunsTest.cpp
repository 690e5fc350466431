#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/ArtGunOnFramer.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/OnFrame.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitsLogic.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A floor (row 8, its top at y 128) with a bridge tile at column 5 and a wall tile at column 30 standing on
// it (row 7), the train gun between them; a ledge (row 3) over the middle for the hero to stand on.
std::string Yard() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 40; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Tile(4, 5, 7, "grf.bridge").Tile(4, 30, 7, "wls.steel");
  for (int x = 14; x < 20; ++x) main.Tile(4, x, 3, "wls.steel");
  main.Unit("trainartgun", 16 * 17, 120).Unit("jeep", 16 * 1, 100);
  return m.Text();
}

class Guns : public ::testing::Test {
 protected:
  RoundRun r;
  void SetUp() override {
    r.Start(Yard());
    r.Run(2);
  }
  UnitPtr Named(const std::string& name) {
    for (const UnitPtr& u : r.Round().map->room->units)
      if (u->name == name) return u;
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
  Unit& Hero() { return *r.L().player_logic->mainunit; }
  void HeroAt(double x, double y) {
    r.Round().SwitchRoom("main", int(x), int(y));
    r.Run(30);
  }
};
}  // namespace

TEST_F(Guns, TheTrainGunTurnsAtWallsAndBridgesAndCallsStrikesOnAPlayerAboveOnly) {
  HeroAt(16 * 34, 100);  // on the floor past the wall, below the probe line
  UnitPtr train = Named("trainartgun");
  ASSERT_TRUE(train);
  EXPECT_EQ(train->on_frame_ID, OnFrame::TRAINARTGUN);
  EXPECT_TRUE(train->data.Get(Data::FORCE_BACK).Truthy());
  train->data.Set(Data::SLOT_1, 0);  // the hero started at the room's top-left corner, above it
  double lo = 1e9, hi = -1e9;
  int turns = 0, last = train->h_move;
  for (int f = 0; f < 60 * 60; ++f) {  // a minute: 16 px/s between tiles 24 columns apart
    r.Run(1);
    lo = std::min(lo, train->f_body->Position().x);
    hi = std::max(hi, train->f_body->Position().x);
    if (train->h_move != last && last != 0) ++turns;
    last = train->h_move;
  }
  EXPECT_GE(turns, 2);
  EXPECT_GT(lo, 6 * 16 + train->pivot_x - 1);  // right of the bridge
  EXPECT_LT(hi, 30 * 16 - train->pivot_x + 1);  // left of the wall
  EXPECT_NEAR(train->f_body->Position().y, 120, 0.5);  // moved directly, never by gravity
  EXPECT_EQ(train->data.Num(Data::SLOT_1), 0) ;  // the hero stayed below: no strike
  // The hero on the ledge above: a strike at once, then one every 180 frames.
  r.Round().SwitchRoom("main", 16 * 17, 20);
  train = Named("trainartgun");
  // The rockets are real and hit every team: the hero and the train outlive them to draw the next ones.
  Hero().hp = train->hp = 1e6;
  train->data.Set(Data::SLOT_1, 0);
  std::vector<int> strikes;
  double prev = train->data.Num(Data::SLOT_1);
  for (int f = 0; f < 400; ++f) {
    r.Run(1);
    const double now = train->data.Num(Data::SLOT_1);
    if (now > prev) strikes.push_back(f);
    prev = now;
  }
  ASSERT_GE(strikes.size(), 3u);
  EXPECT_LE(strikes[0], 1);
  EXPECT_NEAR(strikes[1] - strikes[0], 181, 1);
  EXPECT_NEAR(strikes[2] - strikes[1], 181, 1);
}

TEST_F(Guns, TheArtilleryGunAimsAboveTheHorizonOnlyAndRestsWhenNobodyDrivesIt) {
  HeroAt(16 * 36, 100);
  UnitPtr gun = Named("jeep");
  gun->speed = 4;  // as the artillery gun of the data: a sweep across in 4 s
  gun->motion_id = 0;
  gun->on_frame_ID = OnFrame::ARTGUN;
  r.L().player_logic->ToTransport(gun);
  ASSERT_EQ(r.L().player_logic->mainunit, gun);
  gun->view_dir = -M_PI;
  gun->h_move = 1;
  int frames = 0;
  while (gun->view_dir < 0 && frames < 1000) {
    ArtGunOnFramer step(*gun);
    ++frames;
  }
  EXPECT_NEAR(frames, 240, 1);
  EXPECT_EQ(gun->view_dir, 0);
  ArtGunOnFramer past(*gun);
  EXPECT_EQ(gun->view_dir, 0);  // never below the horizontal on the right
  gun->h_move = -1;
  for (int i = 0; i < 300; ++i) ArtGunOnFramer step(*gun);
  EXPECT_EQ(gun->view_dir, -M_PI);  // nor on the left
  // Left alone, it drops its shell, its aim input and its trigger.
  r.L().player_logic->FromTransport();
  gun->data.Set(Data::SLOT_2, 30);
  gun->fire = true;
  gun->h_move = 1;
  ArtGunOnFramer alone(*gun);
  EXPECT_FALSE(gun->fire);
  EXPECT_EQ(gun->h_move, 0);
  EXPECT_EQ(gun->data.Num(Data::SLOT_2), 0);
  EXPECT_FALSE(gun->data.Has(Data::SLOT_1));
}
