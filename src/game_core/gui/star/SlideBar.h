#pragma once
#include <string>

#include "sys/Pixmage.h"

// A bar of the HUD: an atlas picture one pixel wide whose horizontal scale shows a fraction of its
// maximum length in board pixels.
class SlideBar : public Pixmage {
 public:
  SlideBar(const std::string& picture, int max_length);
  // Shows the fraction, rescaling only when it changed. Fractions are held to 0..1 and anything that is
  // not a number (a zero full value, such as a unit without a jetpack) shows an empty bar.
  void Chek(double fraction);
  int MaxLength() const { return max_; }
  double Shown() const { return last_; }  // the fraction last shown, -1 before the first

  // The rule for every fraction the HUD shows.
  static double Fraction(double f);

 private:
  int max_ = 0;
  double last_ = -1;
};
