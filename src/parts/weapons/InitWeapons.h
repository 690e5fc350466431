#pragma once

class WeArePons;

// Runs the gun groups in order: shop, melee, enemy, bonus.
class InitWeapons {
 public:
  explicit InitWeapons(WeArePons& wp);
};
