#pragma once

// One air-strike rocket at the point, heading straight down.
class AirStrike {
 public:
  AirStrike(double x, double y);
};
