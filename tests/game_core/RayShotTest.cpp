/*
 * Fires beams from three guns into open space, with light effects on and then off. Each shot is
 * made by constructing a RayShot, whose results are read back from the round's ray list and the
 * room's light list, then the round runs on until the ray is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Teams.h"
#include "game_core/FieldRay.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"
#include "game_core/Logic.h"
#include "game_core/RayShot.h"
#include "parts/weapons/WeArePons.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// The floor ends at x = 64. A beam from (40, 30) at 0.5 radians reaches the floor's height, y =
// 128, only near x = 219, so it passes clear.
std::string Empty() {
  MapText m;
  for (int x = -4; x < 4; ++x) m.Room("main").Tile(4, x, 8, "wls.steel");
  return m.Text();
}
}  // namespace

// A beam that meets nothing is drawn at its gun's full length, with a line of light while light effects
// are on, and thins away in ten frames.
TEST(RayShot, AFreeBeamHasItsGunsFullLengthAndThinsAway) {
  RoundRun r;
  r.Start(Empty());
  struct Case {
    const char* gun;
    double length;
  } cases[] = {{"rak2000", 128}, {"fantom_sb", 106}, {"fantom_tr", 246}};
  for (bool lights : {true, false}) {
    Gh::ACTIVE_LIGHT = lights;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.gun) + (lights ? " lit" : " unlit"));
      Room& room = *r.Round().map->room;
      FxLogic& fx = *r.L().fx_logic;
      // All six shots share one round, so both lists are emptied to make the counts below cover
      // this shot alone.
      room.lights.clear();
      fx.rays.clear();
      const Weapon& gun = *Game::wp->Gun(c.gun);
      RayShot(gun, 40, 30, 0.5, Teams::PLAYER, nullptr);
      ASSERT_EQ(fx.rays.size(), 1u);
      const FieldRay& ray = *fx.rays[0];
      EXPECT_DOUBLE_EQ(ray.scale_x, c.length);
      EXPECT_EQ(ray.x, 40);
      EXPECT_EQ(ray.y, 30);
      // Scatter may turn the shot by up to half its value either way.
      EXPECT_NEAR(std::fabs(ray.rotation - 0.5), 0, gun.scatter / 2 + 1e-12);
      EXPECT_EQ(ray.pivot_y, gun.bullets->pivot_y);
      if (lights) {
        ASSERT_EQ(room.lights.size(), 1u);
        const Light& l = *room.lights[0];
        EXPECT_EQ(l.type, Light::ray_lt);
        EXPECT_EQ(l.rotation, ray.rotation);
        EXPECT_EQ(l.alpha, 0.5);
        EXPECT_EQ(l.on_frame_ID, LightLogic::ALPHA_DOWN);
        // From 0.5, steps of 0.05 reach zero in ten.
        EXPECT_EQ(l.data.Num(Data::SLOT_1), 0.05);
        EXPECT_DOUBLE_EQ(l.data.Num(Data::SLOT_2), c.length);
      } else {
        EXPECT_TRUE(room.lights.empty());
      }
      r.Run(9);
      EXPECT_EQ(fx.rays.size(), 1u);
      r.Run(2);
      EXPECT_TRUE(fx.rays.empty());
    }
  }
}
