#pragma once
#include <string>

#include "amap/MapPoint.h"

class OnsScript;

// Drops one bonus unit at a point: "qv" rarely in rounds that count coins (twice as often with the lucky
// skill), else "health", "coins" (rounds that count coins) or "gun" (with the bonus_weapon setting) at
// equal chances. It jumps out at 150 pixels a second.
class AddBonus {
 public:
  static constexpr double QV_CHANCE = 0.05;
  static constexpr double JUMP = 150;
  AddBonus(MapPoint at, OnsScript* run = nullptr);
  // The bonus kind of a bonus unit's name: GUN 1, HEALTH 2, COINS 3, QV 4; 0 for other names.
  static int KindOf(const std::string& name);
};
