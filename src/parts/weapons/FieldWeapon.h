#pragma once
#include <string>

#include "parts/weapons/Weapon.h"

// The gun a unit holds in a round, with its magazine, spare rounds and timers.
class FieldWeapon {
 public:
  WeaponPtr weapon;
  int bullets_count = 0;
  int bullets_balance = -1;  // -1 endless
  int shoot = 0;
  double hold_fire = 0;
  double reload_time = 0;

  // Throws std::invalid_argument when the catalogue holds no gun of that name (or there is no catalogue).
  explicit FieldWeapon(const std::string& name);
  explicit FieldWeapon(WeaponPtr w);
};
