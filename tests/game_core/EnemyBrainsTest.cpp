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
#include "game_core/screen/fieldunits/GorvatBotUF.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysBody.h"
#include "sys/Pixmage.h"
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
  m.Room("bridge").Unit("zombie", 900, 100);  // kept in the round's catalogue for the bites below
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

TEST_F(Enemies, AZombieThatReachesTheHeroBitesWithItsMeleeGun) {
  HeroAt("main", 300);
  Unit& hero = Hero();
  UnitPtr z = Add("zombie", 240, 100);
  ASSERT_TRUE(z->w && z->w->weapon);
  EXPECT_EQ(z->w->weapon->name, "zhit");
  EXPECT_EQ(z->w->weapon->type, Weapon::TYPE_COLD);
  EXPECT_DOUBLE_EQ(z->speed, 30);  // zombies shamble
  r.Run(30);
  // Hunting, it closes in on the hero and bites once it touches him: 30 a bite, four bites a second.
  z->iq = Behaviour::WALKER_HUNT;
  z->iq_timer = 10;
  z->scale_x = 1;
  const double full = hero.hp;
  double first_bite = -1;
  for (int f = 0; f < 240 && first_bite < 0; ++f) {
    r.Run(1);
    Put(hero, 300, OnFloor(hero));  // the hero stands his ground
    if (hero.hp < full) first_bite = f;
  }
  ASSERT_GE(first_bite, 0) << "the zombie never hurt the hero";
  EXPECT_DOUBLE_EQ(full - hero.hp, 30);
  EXPECT_LT(std::fabs(z->f_body->Position().x - 300), 20);
  for (int f = 0; f < 20; ++f) {
    r.Run(1);
    Put(hero, 300, OnFloor(hero));
  }
  EXPECT_DOUBLE_EQ(full - hero.hp, 60);  // a quarter of a second later it has bitten again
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

namespace {
// An arena for the witch and the bosses: a floor (row 8) from column 0 to 39; the boss check runs in the
// "boss" room.
std::string Arena() {
  MapText m;
  for (const char* room : {"main", "boss"}) {
    auto& r = m.Room(room);
    for (int x = 0; x < 40; ++x) r.Tile(4, x, 8, "wls.steel");
  }
  m.Room("store").Unit("witchmushroom", 0, 0).Unit("kadrom", 0, 0).Unit("gorvatx1", 0, 0);  // kept by the filter
  m.Room("boss").Trigger("on_frame=kill_boss", 300, 20, 16, 16);
  return m.Text();
}

class Bosses : public Enemies {
 protected:
  void SetUp() override {
    r.Start(Arena());
    r.Run(2);
  }
  double X(const Unit& u) { return u.f_body->Position().x; }
  double Y(const Unit& u) { return u.f_body->Position().y; }
};
}  // namespace

TEST_F(Bosses, TheWitchHoversPatrolsAndTurnsShortOfTheRoomsEnds) {
  HeroAt("main", 40);
  UnitPtr w = Add("witchmushroom", 500, 60);
  EXPECT_EQ(w->iq, Behaviour::WITCH);
  EXPECT_EQ(w->on_frame_ID, OnFrame::FX_ART);
  w->scale_x = 1;
  w->infire = 3;
  r.Run(1);
  EXPECT_EQ(w->infire, 0);
  EXPECT_EQ(w->data.Num(Data::SLOT_1), 60);
  double lo = 1e9, hi = -1e9;
  for (int f = 0; f < 60 * 30; ++f) {
    r.Run(1);
    EXPECT_NEAR(Y(*w), 60 + std::sin(2 * Gh::TIME) * 3, 1e-6);
    lo = std::min(lo, X(*w));
    hi = std::max(hi, X(*w));
  }
  // 0.5 px a frame: right to its turn 32 px before the room's end, back and some.
  EXPECT_NEAR(hi, r.L().max_x - 32, 1);
  EXPECT_LT(lo, 500);
  EXPECT_FALSE(w->data.Has(Data::RAGE));
}

TEST_F(Bosses, TheWitchsTongueCatchesTheHeroPullsItInAndKillsIt) {
  HeroAt("main", 300);
  UnitPtr w = Add("witchmushroom", 360, OnFloor(Hero()));
  w->visual = std::make_shared<Seen>();
  w->scale_x = -1;  // facing the hero, 60 px away: close enough to lick
  r.Run(2);
  EXPECT_TRUE(w->data.Get(Data::RAGE).Truthy());
  int caught = -1, dead = -1;
  for (int f = 0; f < 300 && dead < 0; ++f) {
    r.Run(1);
    if (caught < 0 && w->data.Get(Data::SLOT_4).Truthy()) caught = f;
    if (caught >= 0 && dead < 0 && r.L().player_logic->mainunit && r.L().player_logic->mainunit->hp <= 0) dead = f;
    if (caught >= 0 && w->data.Get(Data::SLOT_4).Truthy()) {
      // Held on the tip of the tongue: where it is, it cannot move.
      EXPECT_NEAR(X(Hero()), X(*w) - w->data.Num(Data::SLOT_2), 1);
      EXPECT_LE(std::fabs(Hero().f_body->Velocity().x), 1);
    }
  }
  ASSERT_GE(caught, 0);
  EXPECT_NEAR(w->data.Num(Data::SLOT_5), 60, 12);
  EXPECT_NEAR(dead - caught, 84, 3);  // pulled in at a third of the speed from halfway
  EXPECT_FALSE(w->data.Has(Data::RAGE));
  EXPECT_EQ(w->data.Num(Data::SLOT_2), 0);
}

TEST_F(Bosses, AMissedLickOrARageOffScreenMovesTheWitchElsewhere) {
  HeroAt("main", 100);
  UnitPtr w = Add("witchmushroom", 500, 60);
  w->visual = std::make_shared<Seen>();
  OnsScript hit(w, nullptr, "on_hit", true, true);
  ASSERT_TRUE(w->data.Get(Data::RAGE).Truthy());
  const double before = X(*w);
  int frames = 0;
  while (w->data.Has(Data::RAGE) && frames < 200) {
    r.Run(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 50, 3);  // out to 128 px and back, nobody caught
  EXPECT_NE(X(*w), before);
  EXPECT_GE(X(*w), r.L().min_x + 32);
  EXPECT_LE(X(*w), r.L().max_x - 32);
  // Shot while off screen: it only moves away.
  w->visual.reset();
  const double at = X(*w);
  OnsScript again(w, nullptr, "on_hit", true, true);
  r.Run(1);
  EXPECT_FALSE(w->data.Has(Data::RAGE));
  EXPECT_NE(X(*w), at);
  EXPECT_EQ(w->data.Num(Data::SLOT_3), 0);
}

TEST_F(Bosses, TheFloatingBossBobsShootsFromItsRimAndAnswersHitsUntilItDies) {
  HeroAt("main", 100);
  UnitPtr k = Add("kadrom", 400, 60);
  EXPECT_EQ(k->iq, Behaviour::VORBEKGRIB);
  r.Run(1);
  const double line = k->data.Get("pivy").Num();
  EXPECT_EQ(line, 60);
  int shots = 0;
  double prev = k->data.Num(Data::SLOT_1);
  for (int f = 0; f < 600; ++f) {
    r.Run(1);
    EXPECT_NEAR(Y(*k), line + std::sin(Gh::TIME) * 36, 1e-6);
    const double now = k->data.Num(Data::SLOT_1);
    if (now > prev) ++shots;
    prev = now;
  }
  EXPECT_GE(shots, 6);  // one every 0.5 to 1.5 s over 10 s
  EXPECT_LE(shots, 21);
  // A hit: a ray back at the player and the mouth open for a second.
  OnsScript hit(k, nullptr, "on_hit", true, true);
  r.Run(1);
  EXPECT_FALSE(k->data.Has(Data::RAGE));
  EXPECT_EQ(k->data.Num(Data::SLOT_2), 1);
  r.Run(61);
  EXPECT_LT(k->data.Num(Data::SLOT_2), 0);
  // Its death runs its death line and takes it out of the room.
  const size_t n = List().size();
  k->hp = 0;
  r.Run(2);
  EXPECT_EQ(List().size(), n - 1);
}

TEST_F(Bosses, TheRobotBossFiresInLineJumpsToThePlayerAndDiesToWinTheRound) {
  r.Round().SwitchRoom("boss", 100, 100);
  r.Run(60);
  Put(Hero(), 100, OnFloor(Hero()));
  Hero().hp = 1e6;  // its rockets are real: the hero outlives them
  UnitPtr b = Add("gorvatx1", 200, 90);
  r.Run(60);
  ASSERT_GT(b->w->weapon->range, 110);
  EXPECT_TRUE(b->data.Get(Data::BOSS).Truthy());
  ASSERT_TRUE(b->w);
  EXPECT_EQ(b->data.Get("smode").Num(), 1);  // FIRE
  EXPECT_EQ(b->scale_x, -1);  // it faces the hero
  // The hero in line: it stands and fires, its waiter held at 1.
  EXPECT_TRUE(b->fire);
  EXPECT_EQ(b->data.Get("waiter").Num(), 1);
  // The hero out of line (high above): after 3 s it takes off for the hero's x.
  Put(Hero(), 100, 20);
  Hero().f_body->SetPosition({100, 20});
  int took_off = -1;
  for (int f = 0; f < 400 && took_off < 0; ++f) {
    Put(Hero(), 100, 20);
    r.Run(1);
    if (b->data.Get("smode").Num() == 3) took_off = f;
  }
  EXPECT_NEAR(took_off, 180, 5);
  EXPECT_NEAR(b->data.Get("tarx").Num(), 100, 1);
  int landed = -1;
  double top = Y(*b);
  for (int f = 0; f < 60 * 20 && landed < 0; ++f) {
    Put(Hero(), 100, 20);
    r.Run(1);
    top = std::min(top, Y(*b));
    if (b->data.Get("smode").Num() == 1) landed = f;
  }
  ASSERT_GE(landed, 0);
  EXPECT_NEAR(landed, (200 - 100 - 5) / 40.0 * 60, 15);  // 40 px/s across
  EXPECT_NEAR(X(*b), 100, 6);
  EXPECT_LT(top, 90);  // it rose on its jet
  EXPECT_EQ(b->w->reload_time, 0);
  // Landed within 16 px of the hero's x, its next jump goes to a random x instead.
  for (int f = 0; f < 400 && b->data.Get("smode").Num() != 3; ++f) {
    Put(Hero(), 100, 20);
    r.Run(1);
  }
  EXPECT_NE(b->data.Get("tarx").Num(), 100);
  EXPECT_GE(b->data.Get("tarx").Num(), r.L().min_x + 32);
  // Killed in a room with the boss check, it wins the round.
  while (Gh::TIME < 13) {  // the check looks from 10 s of round time: while the boss lives the round goes on
    Put(Hero(), 100, 20);
    r.Run(1);
  }
  EXPECT_EQ(r.Digest().condition, 0);
  b->hp = 0;
  r.Run(60 * 3);
  EXPECT_GE(r.Digest().condition, 2);
  EXPECT_EQ(r.Count("Episode complete!"), 1);
}

TEST(BossLooks, TheRobotBossMovesItsArmsAndLegsAsItIsDamaged) {
  RoundRun::Options o;
  o.with_view = true;
  RoundRun r(o);
  r.Start(Arena());
  r.Round().SwitchRoom("main", 100, 100);
  r.Run(30);
  r.L().units_logic->AddUnitLIST("gorvatx1", 200, 90, 0);
  UnitPtr b = r.Round().map->room->units.back();
  r.Run(30);
  auto* look = dynamic_cast<GorvatBotUF*>(b->visual.get());
  ASSERT_TRUE(look) << "the boss is on screen";
  EXPECT_EQ(look->scale_x, b->scale_x);
  EXPECT_NEAR(look->arm_l->y, 9.5 + std::sin(2 * Gh::TIME) * 0.5, 1e-9);
  EXPECT_EQ(look->arm_l->y, look->arm_r->y);
  b->hp = b->hp_basic * 0.2;  // below a third: the right arm hangs
  r.Run(1);
  EXPECT_EQ(look->arm_r->y, 11);
  EXPECT_TRUE(look->leg_r->visible);
  b->hp = b->hp_basic * 0.05;  // below a tenth: the left arm hangs too and the right leg is gone
  r.Run(1);
  EXPECT_EQ(look->arm_l->y, 10);
  EXPECT_FALSE(look->leg_r->visible);
}

TEST_F(Bosses, TheTongueHoldsWhicheverHeroIsControlled) {
  HeroAt("main", 300);
  UnitPtr w = Add("witchmushroom", 360, OnFloor(Hero()));
  w->visual = std::make_shared<Seen>();
  w->scale_x = -1;
  for (int f = 0; f < 120 && !w->data.Get(Data::SLOT_4).Truthy(); ++f) r.Run(1);
  ASSERT_TRUE(w->data.Get(Data::SLOT_4).Truthy());
  const UnitPtr first = r.L().player_logic->mainunit;
  r.L().player_logic->SwitchHero(1);
  const UnitPtr next = r.L().player_logic->mainunit;
  ASSERT_TRUE(next);
  ASSERT_NE(next, first);
  r.Run(5);
  EXPECT_NEAR(X(*next), X(*w) - w->data.Num(Data::SLOT_2), 1);
  for (int f = 0; f < 200 && w->data.Get(Data::SLOT_4).Truthy(); ++f) r.Run(1);
  EXPECT_LE(next->hp, 0);
}
