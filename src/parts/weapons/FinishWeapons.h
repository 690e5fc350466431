#pragma once

// The second pass over the weapon catalogue: sounds, muzzles, ranges, who can carry and who sells each
// gun (by its pictures), single-shot rates under the auto-fire setting, prices and the shop's maxima.
// Not idempotent: run it exactly once after each InitAll.
class FinishWeapons {
 public:
  FinishWeapons();
  virtual ~FinishWeapons() = default;
  // The price rule for one shop gun; also grows the catalogue's maxima.
  static void Price(class WeArePons& wp, class Weapon& w);
};
