#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

// Math helpers: angles, held-direction bits, the pixel-perfect scale rule, decimal rounding, an integer hash.
class Wath {
 public:
  static constexpr double ANGLE_0 = 0;
  static constexpr double ANGLE_11_25 = 0.19634954084936207;
  static constexpr double ANGLE_22_5 = 0.39269908169872414;
  static constexpr double ANGLE_45 = 0.7853981633974483;
  static constexpr double ANGLE_90 = 1.5707963267948966;
  static constexpr double ANGLE_135 = 2.356194490192345;
  static constexpr double ANGLE_180 = 3.141592653589793;
  static constexpr double ANGLE_225 = 3.9269908169872414;
  static constexpr double ANGLE_270 = 4.71238898038469;
  static constexpr double ANGLE_315 = 5.497787143782138;
  static constexpr double ANGLE_360 = 6.283185307179586;
  static constexpr double RAD_TO_DEE = 57.29577951308232;
  static const double ANGLE_3;
  static const double ANGLE_6;

  static double DegToRads(double degrees) { return degrees / 180 * 3.141592653589793; }
  static double RadToDeg(double radians) { return radians * RAD_TO_DEE; }
  // Held bytes indexed by direction bit (left 1, down 2, right 4, up 8); missing indices count as not held.
  static int WASD_BA_H(const std::vector<uint8_t>& held);
  static int WASD_BA_V(const std::vector<uint8_t>& held);
  // The scale minus its remainder modulo 0.25 (the remainder takes the sign of the scale).
  static double PerfectPixelScale(double scale);
  // floor(x * 10^digits + 0.5) / 10^digits; digits below 1 count as 1.
  static double Round(double value, int digits = 1);
  static void RoundRectangle(Rect2& rect, int digits = 1);
  // A one-shot hash of the 32-bit pattern of n, from 0 to 1.
  static double RandomBySeed(int32_t n);
};
