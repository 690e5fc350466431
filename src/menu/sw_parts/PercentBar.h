#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// Ten cells in a row, the first floor(perc x 10) in the fill colour, stretched to w x h.
class PercentBar : public Bitmap {
 public:
  PercentBar(double w, double h, double perc, uint32_t fill = 0xFFD400, uint32_t back = 0x3D0300);
  int filled = 0;
  static int Cells(double perc);
};
