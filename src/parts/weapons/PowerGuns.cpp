/*
 * Defines three guns in its constructor, each block starting with NewGun, which moves the
 * current-gun pointer. Bullet's id statics must be set before this runs, since Prototype is asked
 * for them at once.
 */
#include "parts/weapons/PowerGuns.h"

#include <cmath>

#include "parts/weapons/WeArePons.h"

PowerGuns::PowerGuns(WeArePons& wp) : GunInitProto(wp) {
  NewGun("bigdaddy");
  gun->bullets = wp_.Prototype(Bullet::BR_HUGE);
  gun->scatter = M_PI / 8;
  gun->bullets_in_case = 100;
  gun->ShootsPerMinute(1500);
  gun->speed_add = 1;
  gun->light_shoot = 5;
  gun->fx_shoot = 1;

  NewGun("avigun");
  gun->bullets = wp_.Prototype(Bullet::BT_BLOWPART);
  gun->bullets_in_case = 500;
  // The same value as ShootsPerMinute(3000), since 60 / 3000 = 0.02.
  gun->shoor_reload = 0.02;
  gun->case_reload = 3;
  gun->speed_add = 2;
  gun->damage_add = 10;
  gun->life_time_add = 1;
  gun->fx_shoot = 1;
  gun->type = Weapon::TYPE_REGULAR;

  NewGun("slowdaddy");
  gun->bullets = wp_.Prototype(Bullet::BR_HUGE);
  gun->scatter = M_PI / 8;
  gun->bullets_in_case = 10;
  gun->ShootsPerMinute(300);
  gun->case_reload = 0.3;
  gun->speed_add = 1;
  gun->light_shoot = 5;
  gun->fx_shoot = 1;
}
