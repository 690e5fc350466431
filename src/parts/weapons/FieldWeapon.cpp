/*
 * Resolves a gun by name or pointer and loads it for a round, throwing when there is none.
 */
#include "parts/weapons/FieldWeapon.h"

#include <stdexcept>

#include "Game.h"
#include "parts/weapons/WeArePons.h"

namespace {
WeaponPtr Lookup(const std::string& name) {
  WeaponPtr w = Game::wp ? Game::wp->Gun(name) : nullptr;
  if (!w) throw std::invalid_argument("No gun named " + name);
  return w;
}
}  // namespace

FieldWeapon::FieldWeapon(const std::string& name) : FieldWeapon(Lookup(name)) {}

FieldWeapon::FieldWeapon(WeaponPtr w) : weapon(std::move(w)) {
  if (!weapon) throw std::invalid_argument("No gun");
  bullets_count = weapon->bullets_in_case;
  // One magazine is already loaded: 3 magazines of 10 give 10 rounds in the gun and 20 spare.
  bullets_balance = weapon->max_casets < 0 ? -1 : (weapon->max_casets - 1) * weapon->bullets_in_case;
}
