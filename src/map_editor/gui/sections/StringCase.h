#pragma once
#include <string>
#include <vector>

#include "menu/elements/butts/ButtonEdF.h"
#include "platform/display/DisplayObject.h"

// The drop-down list of names that the bit and unit panels hang to their left (UniSection::AttachLeft):
// one editor button per name, named and faced by it, in columns from the top down and then to the right,
// on a dark plate. The current name's button is dark but enabled, so clicking it reports that name again.
// It keeps no state once built.
class StringCase : public Sprite {
 public:
  // `array`: the names, sorted in place by their lower-case form (the caller's list is reordered);
  // `now_value`: the current name; `onclick`: called with the clicked name; `hight`: the height available,
  // which gives floor(hight / (one_butt_height + 1)) buttons to a column (each button its own column when
  // not even one fits); the last two: one button's size in GUI units.
  StringCase(std::vector<std::string>& array, const std::string& now_value, ButtonEdF::Function onclick,
             double hight, int one_butt_wide = 42, int one_butt_height = 14);

  // Buttons to a column for a height (0 when not even one fits).
  static int Rows(double hight, int one_butt_height);
};
