#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/IFieldChild.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/Behaviour.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/OnFrame.h"
#include "game_core/PlayerLogic.h"
#include "game_core/SolderIQ.h"
#include "game_core/TourelleIQ.h"
#include "game_core/UnitsLogic.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "sys/RoundRandom.h"

namespace {
// A unit's picture on the field, as far as the brains care: that there is one.
struct Seen : IFieldChild {
  void Shake(OnS*) override {}
  void Frame() override {}
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};

// A floor (row 8, its top at y 128) in every room; in the rooms "wall", "iqwall", "fake" and "bridge" one
// tile of that kind stands at column 12, row 7, on the line between a turret at column 10 and the hero.
std::string Ranges() {
  MapText m;
  for (const char* room : {"main", "wall", "iqwall", "fake", "bridge"}) {
    auto& r = m.Room(room);
    for (int x = -4; x < 60; ++x) r.Tile(4, x, 8, "wls.steel");
  }
  m.Room("wall").Tile(4, 12, 7, "wls.steel");
  m.Room("iqwall").Tile(2, 12, 7, "grf.iqwall");
  m.Room("fake").Tile(4, 12, 7, "grf.fakewall");
  m.Room("bridge").Tile(4, 12, 7, "grf.bridge");
  m.Room("main").Unit("susolder", 0, 0).Unit("tourelle_ak", 0, 0).Unit("tourelle_qt", 0, 0);
  return m.Text();
}

class Enemies : public ::testing::Test {
 protected:
  RoundRun r;
  void SetUp() override {
    r.Start(Ranges());
    r.Run(2);
  }
  std::vector<UnitPtr>& List() { return r.Round().map->room->units; }
  UnitPtr Add(const std::string& name, double x, double y) {
    r.L().units_logic->AddUnitLIST(name, x, y, 0);
    return List().back();
  }
  Unit& Hero() { return *r.L().player_logic->mainunit; }
  static double OnFloor(const Unit& u) { return 128 - u.height / 2.0; }
  void HeroAt(const std::string& room, double x) {
    r.Round().SwitchRoom(room, int(x), 100);
    r.Run(60);
    Put(Hero(), x, OnFloor(Hero()));
  }
  static void Put(Unit& u, double x, double y) {
    u.f_body->SetPosition({x, y});
    u.f_body->SetVelocity({});
    u.x = x;
    u.y = y;
  }
  IQReader& Iq() { return *r.L().units_logic->iq; }
};
}  // namespace

TEST_F(Enemies, ASoldierNoticesAPlayerOnItsRightOnlyThenFollowsAndFiresInRangeOnly) {
  HeroAt("main", 300);
  UnitPtr s = Add("susolder", 200, 100);
  r.Run(30);
  ASSERT_TRUE(s->w);
  const double range = s->w->weapon->range;
  ASSERT_GT(range, 64);
  s->iq = 0;  // stepped by hand below
  s->visual = std::make_shared<Seen>();
  const double y = OnFloor(*s);
  auto step = [&](double dx, double dy) {
    Put(*s, Hero().f_body->Position().x - dx, y + dy);
    SolderIQ once(*s);
  };
  // Idle: the player to its left or too high goes unnoticed, whichever way it faces.
  s->scale_x = -1;
  step(-40, 0);
  EXPECT_EQ(s->data.Num(Data::SAD), 0);
  EXPECT_FALSE(s->fire);
  step(40, 40);
  EXPECT_EQ(s->data.Num(Data::SAD), 0);
  // Without a picture it is off screen and notices nothing either.
  s->visual.reset();
  step(40, 0);
  EXPECT_EQ(s->data.Num(Data::SAD), 0);
  s->visual = std::make_shared<Seen>();
  step(40, 0);  // to its right, facing away
  EXPECT_EQ(s->data.Num(Data::SAD), 5);
  EXPECT_FALSE(s->fire);  // the step that notices only idles
  // Alert: it walks at a player to its left at any distance, fires only within its gun's range.
  step(-range - 200, 0);
  EXPECT_EQ(s->h_move, -1);
  EXPECT_FALSE(s->fire);
  step(-range + 10, 0);
  EXPECT_TRUE(s->fire);
  step(range - 10, 0);
  EXPECT_EQ(s->h_move, 1);
  EXPECT_TRUE(s->fire);
  step(range + 10, 0);
  EXPECT_FALSE(s->fire);
  step(20, 0);  // close on its right: it stands and shoots
  EXPECT_EQ(s->h_move, 0);
  EXPECT_TRUE(s->fire);
  step(100, 60);  // far above on its right: it stands
  EXPECT_EQ(s->h_move, 0);
  EXPECT_LT(s->data.Num(Data::SAD), 5);
  // The alert wears off after 5 s of steps; then it idles again.
  for (int i = 0; i < 400 && s->data.Num(Data::SAD) > 0; ++i) step(-range - 200, 0);
  EXPECT_EQ(s->data.Num(Data::SAD), 0);
  step(-range - 200, 0);
  EXPECT_FALSE(s->fire);
}

TEST_F(Enemies, ASoldierInTheRoundFiresThroughTheBulletsWhenHitAndTheHeroIsNear) {
  HeroAt("main", 300);
  UnitPtr s = Add("susolder", 200, 100);
  r.Run(30);
  // Its hit script makes it alert; its next steps (every 0.2 to 0.4 s) aim at the hero and keep firing.
  OnsScript hit(s, nullptr, "on_hit", true, true);
  EXPECT_EQ(s->data.Num(Data::SAD), 5);
  int firing = 0;
  for (int f = 0; f < 120; ++f) {
    r.Run(1);
    firing += s->fire ? 1 : 0;
  }
  EXPECT_GT(firing, 90);
  EXPECT_EQ(s->iq, Behaviour::SOLDER);
}

TEST_F(Enemies, ATurretLooksAlongTheCellTagsOfItsLine) {
  struct Case {
    const char* room;
    bool fires;
  };
  for (const Case& c : {Case{"main", true}, Case{"wall", false}, Case{"iqwall", false}, Case{"fake", true},
                        Case{"bridge", true}}) {
    HeroAt(c.room, 16 * 14 + 8);
    UnitPtr t = Add("tourelle_ak", 16 * 10 + 8, 100);
    r.Run(30);
    Put(*t, 16 * 10 + 8, OnFloor(*t));
    t->iq = 0;
    t->scale_x = 1;
    Iq().TechFrame();
    TourelleIQ look(*t, Iq().x_plr, Iq().y_plr, true);
    EXPECT_EQ(t->fire, c.fires) << c.room;
    EXPECT_EQ(t->iq_timer, 2);
    // Blocked ahead, it turned round to look behind as well and relaxed facing that way.
    EXPECT_EQ(t->scale_x, c.fires ? 1 : -1) << c.room;
  }
}

TEST_F(Enemies, ATurretTurnsToAPlayerBehindItAndGunlessOnesGoQuiet) {
  HeroAt("main", 120);
  UnitPtr t = Add("tourelle_ak", 200, 100), q = Add("tourelle_qt", 260, 100);
  Put(*t, 200, OnFloor(*t));
  r.Run(30);
  EXPECT_EQ(t->iq, Behaviour::TOURELLE);
  t->scale_x = 1;
  t->iq_timer = 0;
  q->iq_timer = 0;
  r.Run(2);
  EXPECT_EQ(t->scale_x, -1);
  EXPECT_TRUE(t->fire);
  EXPECT_DOUBLE_EQ(t->view_dir, M_PI);
  EXPECT_EQ(q->iq, Behaviour::TOURELLE_QUITE);
  // Out of its range or too far off vertically: it relaxes.
  Put(Hero(), 200 - t->w->weapon->range - 20, OnFloor(Hero()));
  Iq().TechFrame();
  TourelleIQ far(*t, Iq().x_plr, Iq().y_plr, true);
  EXPECT_FALSE(t->fire);
  // With nobody controlled it turns round at every look and relaxes.
  const double facing = t->scale_x;
  TourelleIQ idle(*t, 0, 0, false);
  EXPECT_EQ(t->scale_x, -facing);
  EXPECT_FALSE(t->fire);
  // Badly damaged it may break down: sparks, a smoking brain, maybe still firing.
  t->hp = 10;
  RoundRandom::Seed(1);
  for (int i = 0; i < 200 && t->iq != Behaviour::BROKEN; ++i) TourelleIQ look(*t, 0, 0, false);
  EXPECT_EQ(t->iq, Behaviour::BROKEN);
  EXPECT_EQ(t->on_frame_ID, OnFrame::FX_LOT_SPARKS);
}
