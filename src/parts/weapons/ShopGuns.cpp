/*
 * Defines the shop's guns from a table: each row goes through Quick, which selects the gun and
 * sets its basic fields, and the remaining columns are then copied onto it. The bullets must be
 * created and numbered before the constructor runs.
 */
#include "parts/weapons/ShopGuns.h"

#include "parts/weapons/Bullet.h"

// NewGun calls this for an existing gun as well as a new one. The calls come from this class's own
// constructor body, where virtual dispatch already reaches this override; made from the base
// constructor, they would run the empty base version.
void ShopGuns::GroupSetter() {
  gun->for_man = true;
  gun->shop = true;
}

namespace {
struct Def {
  const char* name;
  // Points at one of Bullet's id statics; the loop reads the number through it, and Prototype
  // checks that a bullet has that id.
  int* bullet;
  // spread is in degrees and rate in shots per minute: ak's 600 becomes a shoor_reload of 60 / 600
  // = 0.1.
  int spread, hand_x, hand_y, muzzle_x, muzzle_y, magazine, per_shot, rate;
  bool automatic, one_by_one;
  // speed, damage and life are added to the prototype's values and may be negative: ak's life of
  // -0.2 on br_riffle's 0.6 leaves about 0.4.
  double reload, speed, damage, life;
  int flight, light, fx;
  const char* sound;
  double price_add;
};
}  // namespace

ShopGuns::ShopGuns(WeArePons& wp) : GunInitProto(wp) {
  const Def defs[] = {
      {"ak", &Bullet::BR_RIFFLE, 10, 1, 12, 12, 13, 30, 1, 600, true, false, 1.2, 0, 0, -0.2, 0, 3, 3, "middle", 0},
      {"akblack", &Bullet::BR_RIFFLE, 5, 0, 12, 16, 13, 30, 1, 750, true, false, 0.9, 0, 0, 0, 0, 3, 3, "middle", 0},
      {"hugo1987", &Bullet::BR_DROB, 23, 0, 13, 13, 13, 8, 3, 60, false, true, 1.7, 1, 0, -0.1, 0, 3, 1, "heavy", 0},
      {"hugo1987sg", &Bullet::BR_DROB, 35, 3, 13, 12, 13, 8, 4, 60, false, true, 1.4, 0, 0, -0.2, 0, 3, 1, "heavy", 0},
      {"hugo1992", &Bullet::BR_DROB, 12, 0, 12, 14, 13, 12, 4, 60, false, true, 1.2, 1, 5, -0.3, 0, 3, 1, "heavy", 0},
      {"rick", &Bullet::BR_BIG, 8, 3, 12, 8, 13, 6, 1, 60, false, true, 2.1, 0, 20, 0, 0, 3, 3, "heavy", 0},
      {"makar", &Bullet::BR_DROB, 5, 3, 12, 6, 13, 8, 1, 150, true, true, 0.6, 0, 10, -0.3, 0, 3, 3, "lite", 0},
      {"redrick", &Bullet::BR_BIG, 3, 3, 12, 10, 13, 6, 1, 60, false, true, 1.6, 0, 40, 0, 0, 3, 3, "heavy", 0},
      {"mimigun", &Bullet::BR_BIG, 10, 3, 12, 16, 14, 100, 1, 1200, true, false, 3, 1, 10, 0, 3, 0, 3, "lite", 4},
      {"hvd", &Bullet::BR_RIFFLE, 3, 0, 12, 13, 13, 10, 1, 300, false, false, 2, 1.2, 3, 0, 0, 0, 3, "heavy", 0},
      {"svd", &Bullet::BR_BIG, 1, 0, 11, 16, 13, 10, 1, 300, false, false, 1.5, 2, 60, 0, 0, 0, 3, "heavy", 2},
      {"hugo1987mg", &Bullet::BR_DROB, 20, 0, 12, 15, 13, 10, 8, 180, true, false, 3, 1, 0, -0.4, 0, 0, 3, "heavy", 2},
      {"bfgz", &Bullet::BR_HUGE, 5, 1, 12, 15, 14, 50, 1, 600, true, false, 4, 1.5, 30, 0, 3, 0, 3, "middle", 5},
      {"hammer", &Bullet::SP_HAMMER, 8, 3, 10, 15, 12, 5, 1, 300, false, false, 1, 0, 0, 0, 0, 0, 10, "middle", 2},
      {"gaus", &Bullet::BL_BIGPINK, 3, 3, 11, 15, 14, 50, 1, 300, true, true, 1, 0, 0, 0, 3, 0, 8, "laser", 10},
      {"digger", &Bullet::SP_DIG, 10, 3, 11, 13, 14, 1, 1, 300, true, false, 0.6, 0, 0, 0, 0, 0, 9, "middle", 0},
      {"lasrick", &Bullet::BL_MID, 3, 3, 12, 10, 13, 8, 1, 300, false, true, 1.5, 2, 40, -0.5, 0, 0, 8, "laser", 0},
      {"lak90", &Bullet::BL_GRRIF, 15, 0, 12, 13, 14, 45, 1, 600, true, false, 1.7, 1.5, 10, 0.4, 0, 0, 8, "laser", 0},
      {"rak2000", &Bullet::RAY_RED5, 15, 0, 12, 13, 14, 45, 1, 600, true, false, 2, 0, 5, 0, 0, 0, 10, "laser", 0},
      {"fantom_sb", &Bullet::RAY_VLT9, 2, 1, 10, 14, 12, 80, 1, 400, true, false, 3, 10, 20, 0, 0, 0, 10, "laser", 0},
      {"lsvd", &Bullet::BL_BIG, 0, 0, 11, 15, 13, 4, 1, 300, false, true, 1.9, 3, 100, 0, 0, 0, 8, "laser", 0},
      {"hugo2k", &Bullet::BL_DROB, 20, 0, 12, 14, 13, 10, 4, 300, false, true, 1, 3, 0, -0.3, 3, 0, 8, "laser", 0},
  };
  for (const Def& d : defs) {
    // This must come before the assignments below, because it moves the current-gun pointer to
    // this row's gun; they would otherwise overwrite the previous one.
    Quick(d.name, *d.bullet, d.spread, d.hand_x, d.hand_y, d.muzzle_x, d.muzzle_y, d.magazine, d.rate);
    gun->bullets_per_shoot = d.per_shot;
    gun->automatic = d.automatic;
    gun->one_by_one_realod = d.one_by_one;
    gun->case_reload = d.reload;
    gun->speed_add = d.speed;
    gun->damage_add = d.damage;
    gun->life_time_add = d.life;
    // 0 keeps the prototype's flight kind: lak90 flies with bl_grrif's 3, while mimigun's own 3
    // replaces br_big's 0.
    gun->bullet_on_fly = d.flight;
    gun->light_shoot = d.light;
    gun->fx_shoot = d.fx;
    gun->sound_model = d.sound;
    gun->price_mult_add = d.price_add;
    // The other rows leave the type alone, which for a new gun is 0, TYPE_REGULAR.
    if (gun->name == "rak2000" || gun->name == "fantom_sb") gun->type = Weapon::TYPE_RAY;
    // The ray's spread is set tighter than its definition's.
    if (gun->name == "rak2000") Ang(6);
  }
}
