#include "parts/weapons/Bullet.h"

#include <map>

int Bullet::BR_RIFFLE = 0, Bullet::BR_BIG = 0, Bullet::BR_HUGE = 0, Bullet::BR_DROB = 0, Bullet::BL_REGULAR = 0,
    Bullet::BL_DROB = 0, Bullet::BL_MID = 0, Bullet::BL_GRRIF = 0, Bullet::BL_BIG = 0, Bullet::BL_BIGPINK = 0,
    Bullet::SP_HAMMER = 0, Bullet::SP_DIG = 0, Bullet::BT_BLOWPART = 0, Bullet::RAY_RED5 = 0, Bullet::RAY_VLT9 = 0,
    Bullet::RK_AIRSTRIKER = 0, Bullet::RK_ARTGUN = 0, Bullet::TCH_REDPING = 0;
int Bullet::OND_PING = 2, Bullet::OND_BLOW_BIG = 3, Bullet::OND_CALLAIRSTRIKE = 4;

int* Bullet::IdNamed(const std::string& upper) {
  static const std::map<std::string, int*> table = {
      {"BR_RIFFLE", &BR_RIFFLE},     {"BR_BIG", &BR_BIG},           {"BR_HUGE", &BR_HUGE},
      {"BR_DROB", &BR_DROB},         {"BL_REGULAR", &BL_REGULAR},   {"BL_DROB", &BL_DROB},
      {"BL_MID", &BL_MID},           {"BL_GRRIF", &BL_GRRIF},       {"BL_BIG", &BL_BIG},
      {"BL_BIGPINK", &BL_BIGPINK},   {"SP_HAMMER", &SP_HAMMER},     {"SP_DIG", &SP_DIG},
      {"BT_BLOWPART", &BT_BLOWPART}, {"RAY_RED5", &RAY_RED5},       {"RAY_VLT9", &RAY_VLT9},
      {"RK_AIRSTRIKER", &RK_AIRSTRIKER}, {"RK_ARTGUN", &RK_ARTGUN}, {"TCH_REDPING", &TCH_REDPING}};
  auto it = table.find(upper);
  return it == table.end() ? nullptr : it->second;
}
