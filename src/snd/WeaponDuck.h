#pragma once
#include <string>
#include <vector>

#include "platform/audio/Sound.h"

// The shot and reload variants of one weapon sound set.
class WeaponDuck {
 public:
  std::string name;  // the set's folder name in lower case
  std::vector<SoundPtr> shots;
  std::vector<SoundPtr> reloads;
  int shot_vars = 0;
  int reload_vars = 0;

  void Shake();  // fixes the counts once the lists are filled
  SoundPtr shot(double r) const;
  SoundPtr reload(double r) const;

  // Entry at the whole part of count x r of a list, nullptr when empty (or r out of 0..1).
  static SoundPtr Pick(const std::vector<SoundPtr>& list, int count, double r);
};
