#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Room.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/FieldRay.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RayShot.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/Round.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/SesnProfile.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A steel floor (row 8, its top at y 128) with a steel wall at column 40 and a wooden block at column
// 50; zombies at x 100, 200 ... 800 standing on the floor; a room "cave" to leave to.
std::string Range() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 60; ++x) main.Tile(4, x, 8, "wls.steel");
  for (int y = 4; y < 8; ++y) main.Tile(4, 40, y, "wls.steel");
  main.Tile(4, 50, 7, "wls.flrwood");
  for (int i = 1; i <= 8; ++i) main.Unit("zombie", i * 100, 100);
  m.Room("cave");
  for (int x = -4; x < 10; ++x) m.Room("cave").Tile(4, x, 8, "wls.steel");
  return m.Text();
}

struct Hits {
  RoundRun r;
  Hits() {
    r.Start(Range(), std::make_shared<RoundStarter>(Round::GENERATOR));  // a round that pays coins
    for (const UnitPtr& u : Here().units) {  // they stand still
      u->iq = 0;
      u->motion_id = 0;
    }
    r.Run(40);
  }
  Logic& L() { return r.L(); }
  BulletsLogic& B() { return *L().bullets_logic; }
  ::Room& Here() { return *r.Round().map->room; }
  // The zombie that stood at x = n x 100.
  UnitPtr Z(int n) {
    for (const UnitPtr& u : Here().units)
      if (u->name == "zombie" && std::fabs(u->x - n * 100) < 30) return u;
    return nullptr;
  }
  static PhysVec At(const Unit& u) { return u.f_body->Position(); }
  MapBitPtr Tile(int x, int y) { return Here().Tile(x, y, 4); }
  int Coins() { return Game::coiner->LevelCoint(); }
  int UnitsHere() {
    return int(std::count_if(Here().units.begin(), Here().units.end(), [](const UnitPtr& u) { return u->name == "zombie"; }));
  }
  std::shared_ptr<FieldBullet> Shoot(PhysVec at, int team, int id = Bullet::BR_RIFFLE, double dir = 0) {
    return B().MakeFieldBullet(at.x, at.y, id, dir, team);
  }
};
}  // namespace

// A power-32 blast beside a unit: the share f = 1 - d / 32 of its power by the distance d of the unit's
// body position, as hit points, burning seconds (x 0.2) and a push toward the blast (x 35).
TEST(BulletHits, BlowDamagesByDistanceOverTheUnitsItFoundFirst) {
  Hits t;
  struct Case {
    int zombie;
    double d, f;
  } cases[] = {{1, 0, 1}, {2, 8, 0.75}, {3, 16, 0.5}, {4, 30, 1 - 30.0 / 32}};
  for (const Case& c : cases) {
    UnitPtr z = t.Z(c.zombie);
    ASSERT_TRUE(z && z->f_body) << c.zombie;
    const PhysVec at = Hits::At(*z), v0 = z->f_body->Velocity();
    const double hp0 = z->hp;
    t.B().Blow(32, int(at.x + c.d), int(at.y));
    const double d = std::hypot(int(at.x + c.d) - at.x, int(at.y) - at.y), f = std::max(0.0, 1 - d / 32);
    EXPECT_NEAR(f, c.f, 0.04) << c.d;
    EXPECT_NEAR(z->hp, hp0 - f * 32, 1e-9) << c.d;
    EXPECT_NEAR(z->infire, f * 32 * 0.2, 1e-9) << c.d;
    const double dv = z->f_body->Velocity().x - v0.x;
    if (std::fabs(int(at.x + c.d) - at.x) > 1) {
      EXPECT_NEAR(dv, f * 32 * 35 / z->f_body->Mass() * (int(at.x + c.d) - at.x) / d, 1e-6) << c.d;
      EXPECT_GT(dv, 0) << "pushed toward the blast";
    }
  }
  // The body reaches into the circle, its position does not: nothing happens to it.
  UnitPtr z = t.Z(5);
  const PhysRect box = z->f_body->Bounds();
  const PhysVec at = Hits::At(*z);
  const double hp0 = z->hp;
  t.B().Blow(32, int(std::floor(box.x + box.width)) + 31, int(at.y));
  ASSERT_GT(std::floor(box.x + box.width) + 31 - at.x, 32);
  EXPECT_EQ(z->hp, hp0);
  EXPECT_EQ(z->infire, 0);
  // Two weak units in one blast: each takes its share once, and all die in the next frame's pass.
  const int before = t.UnitsHere();
  for (int n : {6, 7}) t.Z(n)->hp = 3;
  t.Z(6)->f_body->SetPosition({690, Hits::At(*t.Z(6)).y});
  t.Z(7)->f_body->SetPosition({710, Hits::At(*t.Z(7)).y});
  t.B().Blow(32, 700, int(Hits::At(*t.Z(6)).y));
  EXPECT_LT(t.Z(6)->hp, 0);
  EXPECT_LT(t.Z(7)->hp, 0);
  t.B().Clean();  // the fragments of all these blasts would hurt the others
  t.r.Run(2);
  EXPECT_EQ(t.UnitsHere(), before - 2);
  EXPECT_EQ(t.Coins(), 0);  // a blast and its fragments credit nobody
}

TEST(BulletHits, AKillPaysOnceHoweverManyHitsMeetInAFrame) {
  Hits t;
  std::shared_ptr<Uman> hero = Gh::CurrentUman();
  ASSERT_TRUE(hero);
  const int score0 = hero->score, kills0 = Game::user->profile->killed_emn;
  // Two bullets of the player in one frame on a unit with 10 hit points left.
  UnitPtr z = t.Z(1);
  z->hp = 10;
  for (int i = 0; i < 2; ++i) t.Shoot(Hits::At(*z), Teams::PLAYER)->umn = hero;
  t.r.Run(1);
  EXPECT_EQ(z->hp, -30);
  EXPECT_EQ(t.Coins(), 40);  // half its 80 basic hit points
  EXPECT_EQ(hero->score, score0 + 80);
  EXPECT_EQ(Game::user->profile->killed_emn, kills0 + 1);
  t.r.Run(1);
  EXPECT_EQ(t.Z(1), nullptr);  // it died in the next pass
  // A blast takes another below 0; the player's bullet that hits it in the same frame pays nothing.
  UnitPtr y = t.Z(2);
  y->hp = 10;
  t.B().Blow(32, int(Hits::At(*y).x), int(Hits::At(*y).y));
  t.Shoot(Hits::At(*y), Teams::PLAYER)->umn = hero;
  t.r.Run(1);
  EXPECT_EQ(t.Coins(), 40);
  EXPECT_EQ(hero->score, score0 + 80);
  // A unit's own side passes through it; any other side hits it.
  UnitPtr x = t.Z(3);
  const double hp = x->hp;
  t.Shoot(Hits::At(*x), Teams::ZOMBIES);
  t.r.Run(1);
  EXPECT_EQ(x->hp, hp);
  t.Shoot(Hits::At(*x), Teams::BAD);
  t.r.Run(1);
  EXPECT_EQ(x->hp, hp - 20);
  EXPECT_EQ(t.Coins(), 40);
}

// The hero a bullet credits is held weakly: a hero that is gone while its bullet flies is not credited
// and not read, and the bullet still hits.
TEST(BulletHits, ABulletWhoseHeroIsGoneFliesOnWithoutIt) {
  Hits t;
  UnitPtr z = t.Z(1);
  z->hp = 5;
  auto gone = std::make_shared<Uman>(0, "");
  std::weak_ptr<Uman> watch = gone;
  auto b = t.Shoot({Hits::At(*z).x - 30, Hits::At(*z).y}, Teams::PLAYER);
  b->umn = gone;
  b->life_time = 5;
  gone.reset();
  EXPECT_TRUE(watch.expired());  // the bullet did not keep it
  EXPECT_FALSE(b->umn);
  const int kills0 = Game::user->profile->killed_emn;
  t.r.Run(12);
  EXPECT_LE(z->hp, 0);
  EXPECT_EQ(t.Coins(), 40);  // the round's coins follow the team, not the hero
  EXPECT_EQ(Game::user->profile->killed_emn, kills0);
}

TEST(BulletHits, TilesTakeDamageByTheirFactorBurnAndTurnARicochet) {
  Hits t;
  // Into the wooden block (hit points 80, it burns): 30 damage and 2 s of fire.
  MapBitPtr wood = t.Tile(50, 7);
  ASSERT_TRUE(wood && wood->f_body);
  const double wood_hp = wood->hp;
  t.Shoot({50 * 16 + 8, 7 * 16 + 8}, Teams::PLAYER, Bullet::BR_HUGE);
  t.r.Run(1);
  EXPECT_EQ(wood->hp, wood_hp - 30);
  EXPECT_EQ(wood->infire, 2);
  const auto& burning = t.L().map_logic->firedmapbits;
  EXPECT_EQ(std::count(burning.begin(), burning.end(), wood), 1);
  // A ricochet ("gaus" fires BL_BIGPINK, hit kind 2) deals its damage to the wall, turns back and lives;
  // its next hit ends it.
  MapBitPtr wall = t.Tile(40, 6);
  const double wall_hp = wall->hp;
  auto b = t.Shoot({40 * 16 + 4, 6 * 16 + 8}, Teams::PLAYER, Bullet::BL_BIGPINK, 0);
  ASSERT_EQ(b->on_hit, Bullet::OND_PING);
  const double speed = std::hypot(b->vec.x, b->vec.y);
  t.r.Run(1);
  EXPECT_EQ(wall->hp, wall_hp - 100 * 0.6);
  EXPECT_TRUE(t.B().BulletIsLive(b));
  EXPECT_EQ(b->on_hit, 0);
  EXPECT_LT(b->vec.x, 0);
  EXPECT_NEAR(std::hypot(b->vec.x, b->vec.y), speed, 1e-9);
  EXPECT_LE(std::fabs(std::atan2(b->vec.y, -b->vec.x)), M_PI / 8 + 1e-9);
  b->x = 40 * 16 + 4;  // back into the wall
  t.r.Run(1);
  EXPECT_FALSE(t.B().BulletIsLive(b));
  EXPECT_EQ(wall->hp, wall_hp - 120);
}

// A hit's script that blows the unit up: the fragments join the pool during the walk and first move in the
// next frame; the blow goes through the script slot to the running round's bullets logic.
TEST(BulletHits, FragmentsOfAHitsBlastWaitForTheNextFrame) {
  Hits t;
  UnitPtr z = t.Z(1);
  z->on_hit = "this blow 10";
  auto b = t.Shoot(Hits::At(*z), Teams::PLAYER);
  t.r.Run(1);
  EXPECT_FALSE(t.B().BulletIsLive(b));
  ASSERT_EQ(t.B().bullets.size(), 6u);  // power 10: round(5) + 1 fragments
  for (const auto& f : t.B().bullets) {
    EXPECT_EQ(f->x, int(z->x));
    EXPECT_EQ(f->team, BulletsLogic::NO_TEAM);
  }
}

TEST(BulletHits, AHitWhoseScriptLeavesTheRoomEndsTheFrameOfTheOldRoomsBullets) {
  Hits t;
  UnitPtr a = t.Z(1), b = t.Z(2);
  a->on_hit = "map goto cave 20 20";
  const double hp_b = b->hp;
  t.Shoot(Hits::At(*b), Teams::PLAYER);  // walked second
  t.Shoot(Hits::At(*a), Teams::PLAYER);  // walked first: its script switches rooms
  t.r.Run(1);
  EXPECT_EQ(t.r.Round().map->room->name, "cave");
  EXPECT_EQ(b->hp, hp_b);
  EXPECT_TRUE(t.B().bullets.empty());
}

// Beams end at the nearest tile or unit of another team along their way, shapes that hold the start point
// first: the gun's damage lands there, and the beam is drawn that long.
TEST(BulletHits, RaysStopAtTheNearestTargetOfAnotherTeam) {
  Hits t;
  const Weapon& rak = *Game::wp->Gun("rak2000");  // 45 damage, 128 px
  auto beam = [&](PhysVec from, int team) {
    t.L().fx_logic->rays.clear();
    Weapon gun = rak;
    gun.scatter = 0;
    RayShot(gun, from.x, from.y, 0, team, nullptr);
    return t.L().fx_logic->rays.empty() ? -1.0 : t.L().fx_logic->rays.back()->scale_x;
  };
  UnitPtr z1 = t.Z(1), z2 = t.Z(2);
  const PhysVec at1 = Hits::At(*z1);
  const PhysRect box1 = z1->f_body->Bounds();
  const double hp1 = z1->hp, hp2 = z2->hp;
  // From 40 px left of the first zombie: it stops at its near side and hits it alone.
  EXPECT_NEAR(beam({at1.x - 40, at1.y}, Teams::PLAYER), box1.x - (at1.x - 40), 0.5);
  EXPECT_EQ(z1->hp, hp1 - 45);
  EXPECT_EQ(z2->hp, hp2);
  // The zombies' own beam passes through them and meets nothing within its length.
  EXPECT_DOUBLE_EQ(beam({at1.x - 40, at1.y}, Teams::ZOMBIES), 128);
  EXPECT_EQ(z1->hp, hp1 - 45);
  // A muzzle inside a unit's body or a solid tile hits that at length 0.
  EXPECT_DOUBLE_EQ(beam(at1, Teams::BAD), 0);
  EXPECT_EQ(z1->hp, hp1 - 90);
  MapBitPtr wall = t.Tile(40, 6);
  const double wall_hp = wall->hp;
  EXPECT_DOUBLE_EQ(beam({40 * 16 + 8, 6 * 16 + 8}, Teams::PLAYER), 0);
  EXPECT_NEAR(wall->hp, wall_hp - 45 * 1.3, 1e-9);
  // An enemy's beam kills without paying the player.
  z2->hp = 10;
  beam({Hits::At(*z2).x - 20, Hits::At(*z2).y}, Teams::BAD);
  EXPECT_LE(z2->hp, 0);
  EXPECT_EQ(t.Coins(), 0);
}

TEST(BulletHits, AMeleeSwingHurtsWhatItsCircleReachesButNotTheSwinger) {
  Hits t;
  UnitPtr swinger = t.Z(3), target = t.Z(4);
  swinger->w = std::make_shared<FieldWeapon>("zhit");  // 30 damage, radius 4, push 2 x 100
  const PhysVec at = Hits::At(*target);
  swinger->x = at.x - swinger->pivot_x;  // its front is the target's centre
  swinger->y = at.y;
  swinger->scale_x = 1;
  const double hp_s = swinger->hp, hp_t = target->hp;
  const PhysVec v0 = target->f_body->Velocity();
  t.B().Shot(*swinger);
  EXPECT_EQ(target->hp, hp_t - 30);
  EXPECT_EQ(swinger->hp, hp_s);
  EXPECT_DOUBLE_EQ(swinger->w->hold_fire, 0.25);
  const PhysVec dv = target->f_body->Velocity() - v0;
  EXPECT_GT(dv.x, 0);  // up and away in the swinger's facing
  EXPECT_LT(dv.y, 0);
  EXPECT_NEAR(std::hypot(dv.x, dv.y), 200 / target->f_body->Mass(), 1e-6);
  t.B().Shot(*swinger);  // still waiting
  EXPECT_EQ(target->hp, hp_t - 30);
  // A tile that runs out of hit points under the swing is destroyed.
  MapBitPtr wood = t.Tile(50, 7);
  wood->hp = 20;
  swinger->w->hold_fire = 0;
  swinger->x = 50 * 16 + 8 - swinger->pivot_x;
  swinger->y = 7 * 16 + 8;
  t.B().Shot(*swinger);
  EXPECT_EQ(t.Tile(50, 7), nullptr);
}
