/*
 * Packs the opacity, clamped to 0..1, into the top byte of the stroke colour: 0.5 becomes 128.
 */
#include "menu/elements/butts/StrokeCircle.h"

#include <algorithm>
#include <cmath>

StrokeCircle::StrokeCircle(double xx, double yy, double r, uint32_t color, double stroke, double al) {
  const uint32_t a = uint32_t(std::lround(std::clamp(al, 0.0, 1.0) * 255));
  DrawCircle(xx, yy, r, 0, (a << 24) | (color & 0xFFFFFFu), stroke);
  touchable = false;
}
