/*
 * Counts the loaded hit and step variants and leaves the choice among them to WeaponDuck::Pick.
 */
#include "snd/MaterialDuck.h"

#include "snd/WeaponDuck.h"

void MaterialDuck::CompleteIniting() {
  hit_vars = int(hits.size());
  step_vars = int(steps.size());
}

SoundPtr MaterialDuck::hit(double r) const { return WeaponDuck::Pick(hits, hit_vars, r); }
SoundPtr MaterialDuck::step(double r) const { return WeaponDuck::Pick(steps, step_vars, r); }
