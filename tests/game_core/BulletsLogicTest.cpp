/*
 * Calls the bullets logic of a live round directly and checks the bullets, magazines and waits it
 * leaves behind. Firing and reloading are tested without running frames, so the pool holds just
 * what the calls put there and waits don't count down by themselves. The tests of flight run
 * single frames instead and change input or the field point through events inside the frame. Many
 * cases share one round, so they empty the pool with Clean or count the difference before
 * measuring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// Only a floor, with its top at y 128: there is no wall or enemy for a bullet to meet.
std::string BulletFloor() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 30; ++x) main.Tile(4, x, 8, "wls.steel");
  return m.Text();
}

// The constructor starts the round, so the accessors can be used at once.
struct ShotRound {
  RoundRun r;
  ShotRound() { r.Start(BulletFloor()); }
  BulletsLogic& B() { return *r.L().bullets_logic; }
  UnitPtr Hero() { return r.L().player_logic->mainunit; }
  std::shared_ptr<Uman> Uman_() { return Gh::CurrentUman(); }
  // A zombie of the room, holding a gun.
  UnitPtr Zombie(const std::string& gun) {
    auto z = std::make_shared<Unit>("zombie", 200, 100, 0, 1);
    z->w = std::make_shared<FieldWeapon>(gun);
    // Goes straight into the room's list, and each call adds one more zombie that stays there for
    // the rest of the test.
    r.Round().map->room->units.push_back(z);
    return z;
  }
};
}  // namespace

// Each gun under each skill, shot by the hero or by a zombie: the damage of every bullet of one shot,
// and the wait of a reload from a given number of rounds left.
TEST(BulletsLogic, DamageAndReloadUnderEachSkill) {
  ShotRound t;
  ASSERT_TRUE(t.Hero());
  ASSERT_TRUE(t.Uman_());
  EXPECT_EQ(t.Hero()->team_id, Teams::PLAYER);
  // A skill of -1 means none, and left is the number of rounds in the magazine when the reload
  // starts. The hugo1987 waits by the missing rounds: with 5 of 8 left, 3 x 1.7 / 8 = 0.6375 s,
  // and half of that with the reload skill. The gunman skill fits a quarter more damage, rounded:
  // 20 becomes 25, and 10 becomes 13.
  struct Case {
    const char* gun;
    int skill;
    bool hero;
    int damage, bullets;
    int left;
    double wait;
  } cases[] = {
      {"ak", -1, true, 20, 1, 0, 1.2},
      {"ak", Skills::gunman, true, 25, 1, 0, 1.2},
      {"ak", Skills::reload, true, 20, 1, 0, 0.6},
      {"ak", Skills::reload, true, 20, 1, 29, 0.6},  // a whole-magazine gun waits the same for one round
      {"hugo1987", Skills::gunman, true, 13, 3, 5, 1.7 / 8 * 3},
      {"hugo1987", Skills::reload, true, 10, 3, 5, 1.7 / 8 * 3 * 0.5},
      {"hugo1987", -1, true, 10, 3, 0, 1.7},
      {"ak", Skills::gunman, false, 20, 1, 0, 1.2},  // skills are the hero's alone
      {"ak", Skills::reload, false, 20, 1, 0, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gun) + " skill " + std::to_string(c.skill) + (c.hero ? " hero" : " zombie"));
    // Set for the zombie's cases too, so that they show a skill in force which does not reach
    // another shooter.
    t.Uman_()->skill = c.skill;
    UnitPtr shooter = c.hero ? t.Hero() : t.Zombie(c.gun);
    // A new gun for each case starts with a full magazine and no wait left from the case before.
    shooter->w = std::make_shared<FieldWeapon>(c.gun);
    t.B().Clean();
    t.B().ShotInit(*shooter);
    ASSERT_EQ(int(t.B().bullets.size()), c.bullets);
    for (const auto& b : t.B().bullets) {
      EXPECT_EQ(b->damage, c.damage);
      EXPECT_EQ(b->team, shooter->team_id);
    }
    FieldWeapon& w = *shooter->w;
    const int size = w.weapon->bullets_in_case;
    // Overwrites what the shot left in the magazine, so the reload starts from the count of the
    // case.
    w.bullets_count = c.left;
    shooter->reload = true;
    t.B().ReloadWeapon(*shooter);
    EXPECT_NEAR(w.hold_fire, c.wait, 1e-12);
    EXPECT_NEAR(w.reload_time, c.wait, 1e-12);
    EXPECT_EQ(w.bullets_count, size);  // the rounds go in at once; the wait only blocks the next shot
    EXPECT_FALSE(shooter->reload);
  }
}

TEST(BulletsLogic, ABonusGunFiresItsTwoMagazinesAndThenTheHeroGetsItsOwnGunBack) {
  ShotRound t;
  UnitPtr hero = t.Hero();
  const std::string own = t.Uman_()->weapon;
  ASSERT_FALSE(own.empty());
  hero->w = std::make_shared<FieldWeapon>("lgun");
  EXPECT_EQ(hero->w->bullets_balance, 15);
  int fired = 0;
  // The limit of 40 ends the loop even if the gun is never taken away; the checks below then fail
  // instead of the test hanging.
  for (int i = 0; i < 40 && hero->w->weapon->name == "lgun"; ++i) {
    hero->w->hold_fire = 0;  // the units logic counts it down between shots
    // The pool is not emptied here and no frame runs, so its growth is the number of bullets of
    // this shot.
    size_t before = t.B().bullets.size();
    t.B().ShotInit(*hero);
    fired += int(t.B().bullets.size() - before);
  }
  // 15 rounds in the magazine and 15 spare.
  EXPECT_EQ(fired, 30);
  EXPECT_EQ(hero->w->weapon->name, own);
  EXPECT_EQ(hero->w->bullets_count, hero->w->weapon->bullets_in_case);
  // A unit without a gun name of its own is left unarmed.
  UnitPtr z = t.Zombie("lgun");
  z->weapon.clear();
  // With magazine and spare rounds both at 0 there is nothing to load, and with the name cleared
  // there is no gun to fall back on.
  z->w->bullets_count = 0;
  z->w->bullets_balance = 0;
  t.B().ReloadWeapon(*z);
  EXPECT_EQ(z->w, nullptr);
}

TEST(BulletsLogic, ASingleShotGunWithRoundsFiresInConsecutiveFramesAnAutomaticOneWaitsItsRate) {
  ShotRound t;
  UnitPtr hero = t.Hero();
  hero->w = std::make_shared<FieldWeapon>("redrick");
  ASSERT_FALSE(hero->w->weapon->automatic);
  // No frame passes between the two calls, so only a wait set by the first shot could stop the
  // second, and this gun sets none.
  t.B().Shot(*hero);
  t.B().Shot(*hero);
  EXPECT_EQ(t.B().bullets.size(), 2u);
  EXPECT_EQ(hero->w->hold_fire, 0);
  hero->w = std::make_shared<FieldWeapon>("ak");
  t.B().Clean();
  t.B().Shot(*hero);
  // Blocked by the 0.1 s the first shot left in hold_fire: one bullet is in the pool and one round
  // is gone from the 30.
  t.B().Shot(*hero);
  EXPECT_EQ(t.B().bullets.size(), 1u);
  EXPECT_DOUBLE_EQ(hero->w->hold_fire, 0.1);
  EXPECT_EQ(hero->w->bullets_count, 29);
  EXPECT_EQ(hero->w->shoot, 1);
  // An empty magazine only reloads.
  hero->w->hold_fire = 0;
  hero->w->bullets_count = 0;
  t.B().Shot(*hero);
  EXPECT_EQ(t.B().bullets.size(), 1u);
  EXPECT_EQ(hero->w->bullets_count, 30);
}

// A regular bullet leaves the muzzle in the aim, moves once at once and loses one frame step of time.
TEST(BulletsLogic, ARegularBulletLeavesTheMuzzleAlongTheAimAndMovesAtOnce) {
  ShotRound t;
  UnitPtr hero = t.Hero();
  hero->w = std::make_shared<FieldWeapon>("hvd");  // spread 3 degrees, speed 4 + 1.2
  const Weapon& gun = *hero->w->weapon;
  for (double facing : {1.0, -1.0}) {
    t.B().Clean();
    hero->scale_x = facing;
    hero->view_dir = facing > 0 ? 0 : M_PI;
    hero->w->hold_fire = 0;
    t.B().ShotInit(*hero);
    ASSERT_EQ(t.B().bullets.size(), 1u);
    const FieldBullet& b = *t.B().bullets[0];
    // The barrel's x offset is mirrored with the facing, its y offset is not.
    const double mx = hero->x + gun.barrel->x * facing, my = hero->y + gun.barrel_y_add;
    EXPECT_NEAR(std::hypot(b.vec.x, b.vec.y), 5.2, 1e-9);
    // One full step past the muzzle, although no frame has run.
    EXPECT_NEAR(b.x, mx + b.vec.x, 1e-9);
    EXPECT_NEAR(b.y, my + b.vec.y, 1e-9);
    // At the full 3 degrees of spread the forward part is still 5.2 x cos 3 = 5.19, so 5.1 leaves
    // room for any aim within it.
    EXPECT_GT(b.vec.x * facing, 5.1);
    EXPECT_NEAR(b.life_time, gun.life_time_add + gun.bullets->life_time, 1e-12);
    ASSERT_TRUE(b.pix);
    EXPECT_NEAR(b.pix->rotation, std::atan2(b.vec.y, b.vec.x), 1e-12);
    EXPECT_EQ(b.pix->x, b.x);
    EXPECT_TRUE(b.umn);
  }
}

TEST(BulletsLogic, AnExplosionThrowsFragmentsByItsClampedPower) {
  ShotRound t;
  // The counts follow from power held between 8 and 32, then half of it plus one: 1000 counts as
  // 32 and gives 17, 12 gives 7, and both 5 and -40 count as 8 and give 5.
  struct Case {
    int power;
    size_t fragments;
  } cases[] = {{100, 17}, {1000, 17}, {32, 17}, {12, 7}, {8, 5}, {5, 5}, {-40, 5}};
  for (const Case& c : cases) {
    t.B().Clean();
    t.B().Blow(c.power, 60, 40);
    ASSERT_EQ(t.B().bullets.size(), c.fragments) << c.power;
    for (const auto& b : t.B().bullets) {
      EXPECT_EQ(b->bullet, Game::wp->GetBullet(Bullet::BT_BLOWPART));
      EXPECT_EQ(b->team, BulletsLogic::NO_TEAM);
      // Fragments still sit exactly on the blast point, unlike a gun's bullet, which takes its
      // first step when fired.
      EXPECT_EQ(b->x, 60);
      EXPECT_EQ(b->y, 40);
      double speed = std::hypot(b->vec.x, b->vec.y);
      EXPECT_GE(speed, 3);
      EXPECT_LT(speed, 7);
      EXPECT_EQ(b->on_fly, Bullet::OFL_GRAVY);
      EXPECT_EQ(b->damage, 15);
    }
  }
}

TEST(BulletsLogic, ABulletInWaterLosesADamagePointAFrameAndDiesTheFrameAfterItIsSpent) {
  ShotRound t;
  // Water begins at this y and reaches down, so the bullets made at y 150 are under it from their
  // first frame.
  Gh::WATER = 100;
  auto b = t.B().MakeFieldBullet(50, 150, Bullet::BR_RIFFLE, 0, Teams::PLAYER);  // damage 20, 0.6 s
  ASSERT_TRUE(b);
  // Long enough that the lost damage ends the bullet and not its own time.
  b->life_time = 100;
  std::vector<int> damage;
  int died = -1;
  for (int f = 1; f <= 30 && died < 0; ++f) {
    t.r.Run(1);
    // The test's own pointer keeps the bullet readable after it has left the pool.
    damage.push_back(b->damage);
    if (!t.B().BulletIsLive(b)) died = f;
  }
  EXPECT_EQ(damage[0], 19);
  EXPECT_EQ(damage[1], 18);
  EXPECT_EQ(b->on_fly, Bullet::OFL_GRAVY);
  EXPECT_EQ(died, 21);  // spent in frame 20, gone in frame 21
  // A dead bullet moves from the live list to deadpool.
  EXPECT_EQ(t.B().deadpool.size(), 1u);
  EXPECT_TRUE(t.B().bullets.empty());
  // Each frame under water slows it to 0.9 of its speed.
  auto slow = t.B().MakeFieldBullet(50, 150, Bullet::BR_RIFFLE, 0, Teams::PLAYER);
  const double v0 = std::hypot(slow->vec.x, slow->vec.y);
  t.r.Run(1);
  EXPECT_NEAR(std::hypot(slow->vec.x, slow->vec.y), v0 * 0.9, 1e-9);
}

TEST(BulletsLogic, OnlyOneBadBulletAFrameIsTurnedByTheHerosField) {
  ShotRound t;
  auto a = t.B().MakeFieldBullet(100, 100, Bullet::BR_RIFFLE, 0, Teams::BAD);
  auto c = t.B().MakeFieldBullet(104, 100, Bullet::BR_RIFFLE, 0, Teams::BAD);
  auto mine = t.B().MakeFieldBullet(102, 100, Bullet::BR_RIFFLE, 0, Teams::PLAYER);
  // Set from inside the frame because the point is cleared by its end. All three bullets start
  // within 10 px of it.
  t.r.Run(1, {RoundEvent::Call(0, [&] { t.B().field_vec = PhysVec{110, 100}; })});
  // Either enemy bullet may be the one that turns; the test asks only that the other flies on.
  const int turned = (a->on_fly == Bullet::OFL_GRAVY) + (c->on_fly == Bullet::OFL_GRAVY);
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(mine->on_fly, 0);
  auto& t1 = a->on_fly == Bullet::OFL_GRAVY ? a : c;
  EXPECT_LT(t1->vec.x, 0);  // it turned round, give or take 45 degrees
  EXPECT_FALSE(t.B().field_vec);  // the field point lasts one frame
}

// A steered shell flies one pixel a frame the way the hero's input points, and takes the hero's fire.
TEST(BulletsLogic, ASteeredShellFollowsTheDirectionInput) {
  ShotRound t;
  auto shell = t.B().MakeFieldBullet(100, 50, Bullet::TCH_REDPING, 0, Teams::PLAYER);
  ASSERT_EQ(shell->on_fly, Bullet::OFL_CONTROL);
  shell->life_time = 100;
  UnitPtr hero = t.Hero();
  // The steps build on each other. With both directions pressed the vertical one wins, so {1, 1}
  // flies straight down, and with no input the shell keeps the direction of the step before.
  struct Step {
    int h, v;
    PhysVec vec;
  } steps[] = {{1, 0, {1, 0}}, {0, -1, {0, -1}}, {1, 1, {0, 1}}, {0, 0, {0, 1}}, {-1, 0, {-1, 0}}};
  for (const Step& s : steps) {
    const double x = shell->x, y = shell->y;
    t.r.Run(1, {RoundEvent::Call(0, [&] {
              hero->h_move = s.h;
              hero->v_move = s.v;
              hero->fire = true;
            })});
    EXPECT_EQ(shell->vec, s.vec) << s.h << " " << s.v;
    EXPECT_DOUBLE_EQ(shell->x, x + s.vec.x);
    EXPECT_DOUBLE_EQ(shell->y, y + s.vec.y);
    // While the shell is steered this flag is set, and the hero's fire request is used up within
    // the frame.
    EXPECT_TRUE(t.r.L().player_logic->skipcam);
    EXPECT_FALSE(hero->fire);
  }
}
