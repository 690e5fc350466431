#pragma once
#include <string>

#include "amap/MapPoint.h"

// One pulse of a fire trap: every unit that overlaps the rectangle burns 10 seconds longer and a
// destructible one keeps 0.7 of its hit points; fire shows over the rectangle while it is in view.
class TimerTrap {
 public:
  static constexpr double BURN = 10, KEEP = 0.7;
  static constexpr int MOST_FIRES = 400;  // a huge area shows no more fires than this in one pulse
  TimerTrap(const MapRect& area, const std::string& kind);
};
