/*
 * Keeps the variant counts and turns a number from 0 to 1 into an entry.
 */
#include "snd/WeaponDuck.h"

#include <cmath>

void WeaponDuck::Shake() {
  shot_vars = int(shots.size());
  reload_vars = int(reloads.size());
}

SoundPtr WeaponDuck::shot(double r) const { return Pick(shots, shot_vars, r); }
SoundPtr WeaponDuck::reload(double r) const { return Pick(reloads, reload_vars, r); }

SoundPtr WeaponDuck::Pick(const std::vector<SoundPtr>& list, int count, double r) {
  if (count <= 0 || count > int(list.size()) || !(r >= 0)) return nullptr;
  int i = int(std::floor(count * r));
  // Of 3 variants, 0.5 picks entry 1; r = 1 gives 3, brought back to 2.
  if (i >= count) i = count - 1;
  return list[size_t(i)];
}
