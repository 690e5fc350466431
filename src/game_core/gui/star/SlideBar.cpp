/*
 * Turns a fraction into the horizontal scale of a picture.
 */
#include "game_core/gui/star/SlideBar.h"

#include <algorithm>
#include <cmath>

#include "sys/Wath.h"

SlideBar::SlideBar(const std::string& picture, int max_length) : Pixmage(picture), max_(max_length) {}

double SlideBar::Fraction(double f) { return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0; }

void SlideBar::Chek(double fraction) {
  const double f = Fraction(fraction);
  // last_ starts at -1, outside 0..1, so the first call always sets the scale.
  if (f == last_) return;
  last_ = f;
  scale_x = Wath::Round(f * max_, 1);
}
