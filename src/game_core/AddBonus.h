#pragma once
#include "amap/MapPoint.h"

// Drops one bonus unit at a point: its kind drawn by the round's rules, thrown up out of the drop.
class AddBonus {
 public:
  explicit AddBonus(MapPoint at);
};
