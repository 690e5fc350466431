/*
 * Defines a single melee gun, zhit, which GroupSetter marks as cold.
 */
#include "parts/weapons/ColdEnm.h"

void ColdEnm::GroupSetter() { gun->type = Weapon::TYPE_COLD; }

ColdEnm::ColdEnm(WeArePons& wp) : GunInitProto(wp) {
  NewGun("zhit");
  gun->shoor_reload = 0.25;
  gun->range = 4;
  gun->speed_add = 100;
  gun->damage_add = 30;
  gun->fx_shoot = 1;
}
