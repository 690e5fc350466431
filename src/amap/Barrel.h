#pragma once

// One muzzle of a unit: an offset from the unit's position (mirrored with the facing) and an angle added
// to the aim, in radians.
class Barrel {
 public:
  double x = 0;
  double y = 0;
  double angle = 0;
  // With inGrad the angle is taken in degrees.
  Barrel(double x, double y, double angle = 0, bool inGrad = true);
};
