/*
 * Defines four guns for heroes, each begun by Quick and completed through gun, so a gun's settings
 * must follow its own Quick call. The bullet ids must be set beforehand, as they are -1 until
 * then.
 */
#include "parts/weapons/BonusGuns.h"

void BonusGuns::GroupSetter() { gun->for_man = true; }

BonusGuns::BonusGuns(WeArePons& wp) : GunInitProto(wp) {
  Quick("lgun", Bullet::BL_REGULAR, 3, 0, 11, 13, 14, 15, 600);
  gun->speed_add = 0.6;
  gun->damage_add = 50;
  gun->life_time_add = 1;
  gun->fx_shoot = 8;
  gun->sound_model = "laser";
  gun->max_casets = 2;

  Quick("dunne", Bullet::BR_BIG, 20, 1, 12, 13, 13, 100, 1400);
  gun->speed_add = 1;
  gun->damage_add = 50;
  gun->bullet_on_fly = 3;
  gun->fx_shoot = 3;
  gun->sound_model = "lite";
  gun->max_casets = 1;

  Quick("rapider", Bullet::TCH_REDPING, 0, 4, 8, 14, 13, 5, 30);
  gun->fx_shoot = 3;
  gun->sound_model = "lite";
  gun->max_casets = 1;

  Quick("fantom_tr", Bullet::RAY_VLT9, 3, 1, 10, 14, 12, 120, 800);
  gun->case_reload = 6;
  gun->speed_add = 100;
  gun->speed_add = 150;
  gun->damage_add = 150;
  gun->fx_shoot = 10;
  gun->sound_model = "laser";
  gun->max_casets = 1;
  // For a ray, FinishWeapons takes speed_add as part of the range, not of a flight speed.
  gun->type = Weapon::TYPE_RAY;
}
