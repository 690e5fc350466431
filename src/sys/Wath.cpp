/*
 * Small stateless math helpers for input direction, scaling, rounding and hashing.
 */
#include "sys/Wath.h"

#include <cmath>

const double Wath::ANGLE_3 = Wath::DegToRads(3);
const double Wath::ANGLE_6 = Wath::DegToRads(6);

namespace {
bool Held(const std::vector<uint8_t>& held, size_t bit) { return bit < held.size() && held[bit] != 0; }
}  // namespace

// Returns -1 for left and 1 for right; both held together cancel to 0.
int Wath::WASD_BA_H(const std::vector<uint8_t>& held) {
  bool l = Held(held, 1), r = Held(held, 4);
  return l && !r ? -1 : (r && !l ? 1 : 0);
}

int Wath::WASD_BA_V(const std::vector<uint8_t>& held) {
  bool u = Held(held, 8), d = Held(held, 2);
  return u && !d ? -1 : (d && !u ? 1 : 0);
}

// Moves toward zero: 1.3 gives 1.25 and -1.3 gives -1.25.
double Wath::PerfectPixelScale(double scale) { return scale - std::fmod(scale, 0.25); }

double Wath::Round(double value, int digits) {
  if (digits < 1) digits = 1;
  double p = std::pow(10.0, digits);
  // Halves go up, also below zero: with one digit, 1.25 gives 1.3 but -1.25 gives -1.2.
  return std::floor(value * p + 0.5) / p;
}

void Wath::RoundRectangle(Rect2& rect, int digits) {
  rect.x = Round(rect.x, digits);
  rect.y = Round(rect.y, digits);
  rect.width = Round(rect.width, digits);
  rect.height = Round(rect.height, digits);
}

double Wath::RandomBySeed(int32_t n) {
  // Unsigned shifts simply discard high bits, and an input of 0 stays 0.
  uint32_t u = uint32_t(n);
  u ^= u << 21;
  u ^= u >> 3;
  u ^= u << 4;
  int32_t v = int32_t(u);
  // The sign is flipped in the double factor, since negating the lowest int32 would overflow.
  return v > 0 ? v * 4.656612875245797e-10 : v * -4.656612875245797e-10;
}
