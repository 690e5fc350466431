/*
 * Holds the id statics of the bullet prototypes and a table that reaches them by name. The
 * catalogue can so publish an id without a fixed creation order, and ForgetIds sets them back to
 * NO_ID.
 */
#include "parts/weapons/Bullet.h"

#include <map>

// No prototype has an id before the catalogue numbers them: -1 finds no bullet.
int Bullet::BR_RIFFLE = NO_ID, Bullet::BR_BIG = NO_ID, Bullet::BR_HUGE = NO_ID, Bullet::BR_DROB = NO_ID,
    Bullet::BL_REGULAR = NO_ID, Bullet::BL_DROB = NO_ID, Bullet::BL_MID = NO_ID, Bullet::BL_GRRIF = NO_ID,
    Bullet::BL_BIG = NO_ID, Bullet::BL_BIGPINK = NO_ID, Bullet::SP_HAMMER = NO_ID, Bullet::SP_DIG = NO_ID,
    Bullet::BT_BLOWPART = NO_ID, Bullet::RAY_RED5 = NO_ID, Bullet::RAY_VLT9 = NO_ID, Bullet::RK_AIRSTRIKER = NO_ID,
    Bullet::RK_ARTGUN = NO_ID, Bullet::TCH_REDPING = NO_ID;

namespace {
// Holds addresses, not values, so it stays right when ids change. A new id static needs a row here
// too; without it IdNamed does not find it and ForgetIds leaves its old number standing.
const std::map<std::string, int*>& IdTable() {
  static const std::map<std::string, int*> table = {
      {"BR_RIFFLE", &Bullet::BR_RIFFLE},         {"BR_BIG", &Bullet::BR_BIG},
      {"BR_HUGE", &Bullet::BR_HUGE},             {"BR_DROB", &Bullet::BR_DROB},
      {"BL_REGULAR", &Bullet::BL_REGULAR},       {"BL_DROB", &Bullet::BL_DROB},
      {"BL_MID", &Bullet::BL_MID},               {"BL_GRRIF", &Bullet::BL_GRRIF},
      {"BL_BIG", &Bullet::BL_BIG},               {"BL_BIGPINK", &Bullet::BL_BIGPINK},
      {"SP_HAMMER", &Bullet::SP_HAMMER},         {"SP_DIG", &Bullet::SP_DIG},
      {"BT_BLOWPART", &Bullet::BT_BLOWPART},     {"RAY_RED5", &Bullet::RAY_RED5},
      {"RAY_VLT9", &Bullet::RAY_VLT9},           {"RK_AIRSTRIKER", &Bullet::RK_AIRSTRIKER},
      {"RK_ARTGUN", &Bullet::RK_ARTGUN},         {"TCH_REDPING", &Bullet::TCH_REDPING}};
  return table;
}
}  // namespace

void Bullet::ForgetIds() {
  for (const auto& [name, id] : IdTable()) *id = NO_ID;
}

// The match is case-sensitive, and the returned pointer lets the caller write the id itself.
int* Bullet::IdNamed(const std::string& upper) {
  const auto& table = IdTable();
  auto it = table.find(upper);
  return it == table.end() ? nullptr : it->second;
}
