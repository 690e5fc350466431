/*
 * Drives a running round and checks how units are added, hurt, lit, killed and taken out of their
 * room. The fixture starts a round on a three-room map, puts a recorder in place of the script
 * runner and gives short access to the units logic and the current room's list. Tests either call
 * the units logic directly or set fields such as hp and infire and let frames run, so deaths are
 * reached both ways. Deaths can append units and room switches change which list is current, so
 * the checks compare list sizes and unit identities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Materials.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "amap/UnitPart.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/OnFrame.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/Round.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A floor (row 8) from x -64 to 480 with a hole, a wall block at column 12, rows 6 and 7; a dark room; a cave.
std::string Rooms() {
  MapText m;
  // The irregular parts of this room serve particular tests: the hole lets a unit fall out, the
  // wall block crushes one placed inside it. Moving either means changing the coordinates used
  // there.
  auto& main = m.Room("main");
  for (int x = -4; x < 30; ++x)
    if (x < 24 || x > 26) main.Tile(4, x, 8, "wls.steel");  // a hole at x 384 to 432
  main.Tile(4, 12, 6, "wls.steel").Tile(4, 12, 7, "wls.steel");
  auto& dark = m.Room("dark").Setting("light", "2105376");
  for (int x = -4; x < 30; ++x) dark.Tile(4, x, 8, "wls.steel");
  // The round keeps only the catalogue units that its rooms name.
  m.Room("cave").Unit("zombie", 0, 0).Unit("lootbox", 0, 0).Unit("magicchest", 0, 0);
  return m.Text();
}

class Units : public ::testing::Test {
 protected:
  RoundRun r;
  std::vector<std::string> runs;  // "<name> <event>"
  std::function<void(const std::shared_ptr<OnS>&, const std::string&)> also;
  void SetUp() override {
    // Installed before Start so that scripts run while the round starts are caught too. Script
    // texts such as "map sad" are not executed here; a test that needs a script's effect supplies
    // it through also, which runs inside the event, while the units logic is still at work.
    GrubwickTheGame::services.run_script = [this](const std::shared_ptr<OnS>& o, const std::string& event) {
      runs.push_back(o->name + " " + event);
      if (also) also(o, event);
    };
    r.Start(Rooms(), std::make_shared<RoundStarter>(Round::GENERATOR));
    r.Run(2);
  }
  // The hook captures this fixture and services outlives it. Members are destroyed in reverse
  // order, runs and also before r, so a hook left in place could reach dead members.
  void TearDown() override { GrubwickTheGame::services.run_script = nullptr; }
  UnitsLogic& U() { return *r.L().units_logic; }
  // Follows the current room: after SwitchRoom the same call gives another room's units. Look up a
  // unit left behind through InRoom with the room's name; an unknown name throws from at().
  std::vector<UnitPtr>& List() { return r.Round().map->room->units; }
  UnitPtr Add(const std::string& name, double x, double y) {
    const size_t n = List().size();
    // The new unit is read back from the end of the list, so the size is compared first. After a
    // failed add a detached unit is returned, which keeps the test from changing an unrelated unit
    // or calling back() on an empty list.
    U().AddUnitLIST(name, x, y, 0);
    EXPECT_EQ(List().size(), n + 1) << name;
    return List().size() > n ? List().back() : std::make_shared<Unit>(name, x, y, 0, 1);
  }
  bool InRoom(const UnitPtr& u, const std::string& room = "") {
    const auto& l = room.empty() ? List() : r.Round().map->rooms.at(room)->units;
    return std::find(l.begin(), l.end(), u) != l.end();
  }
  int Count(const std::string& run) { return int(std::count(runs.begin(), runs.end(), run)); }
};
}  // namespace

TEST_F(Units, AddingFindingAndTheLogOfAFailedAdd) {
  const size_t n = List().size();
  U().AddUnitLIST("nope", 10, 20, 0.5);
  EXPECT_TRUE(r.Has("[AddUnitLIST] Cant create unit: nope 10 20 0.5"));
  EXPECT_EQ(List().size(), n);
  U().AddUnitLIST("zombie", 100, 100, 1.5);
  UnitPtr z = List().back();
  EXPECT_EQ(z->name, "zombie");
  ASSERT_TRUE(z->f_body);
  EXPECT_EQ(z->rotation, 0);  // a man may not turn
  EXPECT_EQ(U().GetUnitById(z->id), z);
  EXPECT_EQ(U().GetUnitById(-5), nullptr);
}

TEST_F(Units, AUnitThatFallsOutOfTheRoomDiesAndRunsItsScriptOnce) {
  UnitPtr z = Add("zombie", 408, 100);  // over the hole
  z->on_death = "map sad";
  auto trace = r.Run(90);
  EXPECT_FALSE(InRoom(z));
  EXPECT_EQ(Count("zombie on_death"), 1);
  // Right of the room's extent a unit is held at its edge.
  UnitPtr b = Add("zombie", 470, 100);
  b->f_body->SetVelocity({300, 0});
  r.Run(5);
  EXPECT_LE(b->f_body->Position().x, r.L().max_x);
}

TEST(UnitsFarOut, InARoomWithoutExtentAUnitFarFromAllItHoldsDiesAsIfItFellOut) {
  // No solid tile in the start room: nothing stops a fall and there is no lowest point to fall past.
  MapText m;
  // Both tiles are background ones, so the room has content but no extent. Row 5 ends at (5 + 1) *
  // 16 = 96 and column 3 at (3 + 1) * 16 = 64, the two content limits expected below.
  m.Room("main").Tile(2, 0, 5, "grf.softback").Tile(2, 3, 5, "grf.softback");
  m.Room("cave").Tile(4, 0, 5, "wls.steel").Unit("zombie", 0, 0);  // the catalogue keeps what rooms name
  RoundRun r;
  r.Start(m.Text());
  ASSERT_FALSE(r.L().HasExtent());
  EXPECT_EQ(r.L().content_bottom, 96) << "the lowest tile's bottom";
  EXPECT_EQ(r.L().content_right, 64);
  r.L().units_logic->AddUnitLIST("zombie", 40, 0, 0);
  ASSERT_FALSE(r.Round().map->room->units.empty());
  UnitPtr zombie = r.Round().map->room->units.back();
  ASSERT_EQ(zombie->name, "zombie");
  auto trace = r.Run(600);
  int died = -1;
  double deepest = 0;
  // Stops at the first frame with fewer living heroes than frame 0. That frame still updates
  // deepest, because the condition is tested only before the next turn.
  for (size_t f = 0; f < trace.size() && died < 0; ++f) {
    if (trace[f].heroes_alive < trace[0].heroes_alive) died = int(f);
    deepest = std::max(deepest, trace[f].hero_y);
  }
  ASSERT_GE(died, 0) << "the hero fell for ever (y " << trace.back().hero_y << ")";
  // The limit lies FAR_OUT below the content's bottom at 96. The margins of 50 and 100 allow for
  // the distance a falling body covers between recorded frames.
  EXPECT_GT(deepest, 96 + Logic::FAR_OUT - 50);
  EXPECT_LT(deepest, 96 + Logic::FAR_OUT + 100) << "it died as soon as it was that far out";
  // Looked up by name, so the check does not depend on which room is current after the hero's
  // death.
  const auto& units = r.Round().map->rooms.at("main")->units;
  EXPECT_EQ(std::find(units.begin(), units.end(), zombie), units.end()) << "the zombie fell out too";
}

TEST_F(Units, ADeathRunsOnceHoweverManyCausesMeetInOneFrame) {
  UnitPtr box = Add("lootbox", 100, 100);
  box->on_death = "map sad";
  // The death script kills the box again, as a blast or a "dae" line would.
  also = [&](const std::shared_ptr<OnS>&, const std::string&) { U().KillUnit(box); };
  const size_t n = List().size();
  box->hp = 0;
  r.Run(1);
  // A third cause, after the frame's own pass and the nested call from the script: the box has
  // already left the list, and a late kill must neither run the script nor drop another bonus.
  U().KillUnit(box);
  EXPECT_EQ(Count("lootbox on_death"), 1);
  EXPECT_EQ(List().size(), n);  // the box out, exactly one bonus in
  EXPECT_FALSE(InRoom(box));
}

TEST_F(Units, ARoomSwitchFromADeathScriptEndsTheUnitsPass) {
  UnitPtr first = Add("zombie", 100, 100), last = Add("zombie", 140, 100);
  first->on_death = last->on_death = "map goto cave";
  also = [&](const std::shared_ptr<OnS>&, const std::string&) { Game::g->SwitchRoom("cave", 0, 0); };
  // Both are due to die in the same frame, so a pass that went on after the switch would record a
  // second "zombie on_death".
  first->hp = last->hp = 0;
  r.Run(1);
  // The walk runs from the end: the last unit's death left the room; the first was not touched.
  EXPECT_EQ(r.Digest().room, "cave");
  EXPECT_EQ(runs, std::vector<std::string>{"zombie on_death"});
  EXPECT_FALSE(InRoom(last, "main"));
  EXPECT_TRUE(InRoom(first, "main"));
  // Its hp is 0, yet it is not marked as dying: the pass stopped before reaching it.
  EXPECT_FALSE(first->dying);
}

TEST_F(Units, BulletHitsPayOnceForTheKillAndPushBurnAndWake) {
  UmanPtr hero = Game::uman->Hero(0);
  UnitPtr z = Add("zombie", 100, 100);
  z->on_hit = "this set sad";
  z->iq = 101;  // a walker
  ASSERT_EQ(z->team_id, Teams::ZOMBIES);
  auto proto = std::make_shared<Bullet>("test");
  proto->add_fire = 2;
  proto->mass = 1;
  // One bullet serves every shot below, with only its damage changed. The target is passed to
  // BulletHitUnit, so the bullet's position may stay at the first zombie.
  FieldBullet b;
  b.x = z->f_body->Position().x;
  b.y = z->f_body->Position().y;
  b.vec = {4, 0};
  b.team = Teams::PLAYER;
  b.damage = 30;
  b.bullet = proto;
  b.umn = hero;
  const int score = hero->score, kills = Game::user->profile->killed_emn, coins = Game::coiner->LevelCoint();
  const double vx = z->f_body->Velocity().x;
  U().BulletHitUnit(b, *z);
  EXPECT_EQ(Count("zombie on_hit"), 1);
  EXPECT_EQ(z->iq, 102);  // it hunts now
  EXPECT_EQ(z->infire, 2);
  // The zombie starts with 80 hit points: 80 - 30 = 50 here, and the next hit of 50 brings it
  // exactly to 0, which must already count as a kill.
  EXPECT_EQ(z->hp, 50);
  EXPECT_GT(z->f_body->Velocity().x, vx + 1);
  EXPECT_EQ(hero->score, score);
  b.damage = 50;  // exactly to 0
  U().BulletHitUnit(b, *z);
  EXPECT_EQ(z->hp, 0);
  EXPECT_EQ(hero->score, score + 80);
  EXPECT_EQ(Game::user->profile->killed_emn, kills + 1);
  EXPECT_EQ(Game::coiner->LevelCoint(), coins + 40);
  // No frame runs between the hits, so the unit has not been cleared away yet. The reward belongs
  // to the one hit that takes hp from above 0 down to 0.
  U().BulletHitUnit(b, *z);  // a second bullet in the dying unit pays nothing
  EXPECT_EQ(hero->score, score + 80);
  EXPECT_EQ(Game::coiner->LevelCoint(), coins + 40);
  // A good unit killed by the player pays nothing; a bullet of its own team is no reward either.
  UnitPtr g = Add("zombie", 200, 100);
  g->team_id = Teams::GOOD;
  b.damage = 500;
  U().BulletHitUnit(b, *g);
  EXPECT_LE(g->hp, 0);
  EXPECT_EQ(Game::coiner->LevelCoint(), coins + 40);
  // A unit without hit points takes no damage.
  UnitPtr crate = Add("zombie", 260, 100);
  crate->hp_basic = 0;
  crate->hp = 5;
  // The damage is still the 500 set for the unit before; hp_basic of 0 is what shields the 5 hit
  // points.
  U().BulletHitUnit(b, *crate);
  EXPECT_EQ(crate->hp, 5);
}

TEST_F(Units, BurningHurtsUntilWaterPutsItOut) {
  UnitPtr z = Add("zombie", 100, 100);
  UnitPtr proof = Add("zombie", 300, 100);
  // Gives both time to land, so that the hit points read next change through fire alone.
  r.Run(30);
  z->infire = proof->infire = 2;
  proof->fireproof = true;
  const double hp = z->hp;
  r.Run(10);
  // Ten frames of 1/60 s bring infire from 2 to about 1.833 and cost 2 hit points, 0.2 a frame.
  EXPECT_NEAR(z->infire, 2 - 10 * Gh::DELTA, 1e-9);
  EXPECT_NEAR(z->hp, hp - 2, 1e-9);
  // For a fireproof unit the fire does not even count down.
  EXPECT_EQ(proof->infire, 2);
  EXPECT_EQ(proof->hp, hp);
  // y grows downwards: the floor's top is at 128, so a unit standing on it is below a surface at
  // 64.
  Gh::WATER = 64;  // the unit stands below the water line
  r.Run(1);
  EXPECT_EQ(z->infire, 0);
}

TEST_F(Units, AUnitInsideAWallIsCrushed) {
  // Rows 6 and 7 cover y 96 to 128, so (200, 112) is the middle of the block.
  UnitPtr z = Add("zombie", 200, 112);  // in the wall block at x 192 to 208
  const double hp = z->hp;
  r.Run(1);
  EXPECT_EQ(z->hp, hp - 5);
  // The unit is still in the wall; if hp_basic were ignored, a second frame would leave it at hp -
  // 10.
  z->hp_basic = 0;  // no hit points, no crushing
  r.Run(1);
  EXPECT_EQ(z->hp, hp - 5);
}

TEST_F(Units, BodyPartsFlyOffBoundedByTheirList) {
  struct Case {
    double hp_basic;
    int claimed;
    double part_hp;
  } cases[] = {{50, 2, 10}, {500, 2, 30}, {50, 5, 10}};
  // The last case claims five parts while the list holds two: only two may fly off, yet each
  // weighs a fifth of the unit, since the mass is divided by the claimed number.
  for (const Case& c : cases) {
    UnitPtr z = Add("zombie", 100, 100);
    z->hp_basic = c.hp_basic;
    z->body_parts = std::make_shared<std::vector<UnitPart>>(
        std::vector<UnitPart>{{"zombie_prt_head", 6, 6}, {"zombie_prt_leg", 3, 8}});
    z->total_body_parts = c.claimed;
    const size_t n = List().size();
    U().KillUnit(z);
    ASSERT_EQ(List().size(), n - 1 + 2) << c.hp_basic << " " << c.claimed;
    // The count n includes the zombie, which Add put last. Once it is gone, its parts fill the
    // places from n - 1 on; they are unset after each case so that the next starts from the same
    // list.
    for (size_t i = n - 1; i < List().size(); ++i) {
      const Unit& p = *List()[i];
      EXPECT_EQ(p.name, "zombiepart");
      EXPECT_EQ(p.hp, c.part_hp);
      EXPECT_EQ(p.hp_basic, c.part_hp);
      EXPECT_EQ(p.on_frame_ID, OnFrame::FX_MEAT_SPARK);
      EXPECT_TRUE(p.fireproof);
      EXPECT_DOUBLE_EQ(p.mass, z->mass / c.claimed);
      EXPECT_EQ(p.texture.substr(0, 7), "uzombie");
      // Read before any frame runs, so this is the launch speed, untouched by gravity or
      // collisions.
      const PhysVec v = p.f_body->Velocity();
      EXPECT_GE(std::hypot(v.x, v.y), 100 - 1e-9);
      EXPECT_LT(std::hypot(v.x, v.y), 200);
    }
    while (List().size() > n - 1) U().UnsetUnit(List().back());
  }
}

TEST_F(Units, AUnitsOwnLightShinesOnlyInADarkRoomWhileItIsOn) {
  UnitPtr chest = Add("magicchest", 100, 100);
  r.Run(2);
  EXPECT_FALSE(chest->real_light);  // a lit room
  r.Round().SwitchRoom("dark", 0, 0);
  U().AddUnitLIST("magicchest", 100, 100, 0);
  chest = List().back();
  auto& lights = r.Round().map->room->lights;
  r.Run(2);
  ASSERT_TRUE(chest->real_light);
  EXPECT_TRUE(chest->real_light->temporary);
  EXPECT_EQ(chest->real_light->x, chest->x);
  EXPECT_EQ(std::count(lights.begin(), lights.end(), chest->real_light), 1);
  // Holding the old light keeps its memory in use, so the light made later cannot get the same
  // address and the inequality below proves it is a new one.
  LightPtr was = chest->real_light;
  chest->light_on = false;
  r.Run(1);
  EXPECT_FALSE(chest->real_light);
  EXPECT_EQ(std::count(lights.begin(), lights.end(), was), 0);
  chest->light_on = true;
  r.Run(1);
  ASSERT_TRUE(chest->real_light);
  EXPECT_NE(chest->real_light, was);
  // Its death takes the light with it.
  was = chest->real_light;
  U().KillUnit(chest);
  EXPECT_EQ(std::count(lights.begin(), lights.end(), was), 0);
}

TEST_F(Units, KeptVelocitiesComeBackWithTheRoomAndGunsCoolDown) {
  UnitPtr z = Add("zombie", 100, 40);
  z->data.Set(Data::SAVE_VEL, 1);
  z->f_body->SetVelocity({30, -20});
  r.Round().SwitchRoom("cave", 0, 0);
  // Leaving the room drops the unit's body while the unit itself stays in its room's list, so the
  // velocity has to be kept outside the body. No frame runs between the switches, which is why the
  // restored value can be compared exactly.
  EXPECT_FALSE(z->f_body);
  r.Round().SwitchRoom("main", 0, 0);
  ASSERT_TRUE(z->f_body);
  EXPECT_EQ(z->f_body->Velocity(), (PhysVec{30, -20}));
  z->w = std::make_shared<FieldWeapon>("ak");
  // Three frames' worth of waiting: two frames leave one DELTA, and two more would overshoot to
  // -DELTA if the countdown did not stop at 0.
  z->w->hold_fire = 3 * Gh::DELTA;
  r.Run(2);
  EXPECT_NEAR(z->w->hold_fire, Gh::DELTA, 1e-12);
  r.Run(2);
  EXPECT_EQ(z->w->hold_fire, 0);
}
