/*
 * Draws a ratio as a strip ten pixels wide and one high, which the scale then stretches to the
 * wanted size.
 */
#include "menu/sw_parts/PercentBar.h"

#include <algorithm>
#include <cmath>

int PercentBar::Cells(double perc) {
  if (!(perc > 0)) return 0;  // NaN counts as empty
  // Rounds down: 0.75 lights 7 cells, and only a ratio of 1 or more lights all ten.
  return int(std::floor(std::min(perc, 1.0) * 10));
}

PercentBar::PercentBar(double w, double h, double perc, uint32_t fill, uint32_t back) : Bitmap(nullptr) {
  filled = Cells(perc);
  auto pic = std::make_shared<Picture>(10, 1, 0xFF000000u | back);
  for (int i = 0; i < filled; ++i) pic->SetPixel32(i, 0, 0xFF000000u | fill);
  SetPicture(pic);
  scale_x = w / 10;
  scale_y = h;
}
