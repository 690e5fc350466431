#pragma once
#include <vector>

#include "platform/audio/Sound.h"

// The hit and step variants of one material.
class MaterialDuck {
 public:
  std::vector<SoundPtr> hits;
  std::vector<SoundPtr> steps;
  int hit_vars = 0;
  int step_vars = 0;

  void CompleteIniting();  // fixes the counts once the lists are filled
  // The variant at the whole part of count x r (r from 0 to 1); nullptr when there is none.
  SoundPtr hit(double r) const;
  SoundPtr step(double r) const;
};
