/*
 * Hands the base button a swatch two pixels smaller each way, which fits unshrunk and leaves the
 * up plate as a rim of the same colour.
 */
#include "menu/elements/butts/ButtonColor.h"

#include <algorithm>

namespace {
DisplayObjectPtr Swatch(uint32_t colour, int w, int h) {
  // At least one pixel each way, even for a button under three pixels wide.
  return std::make_shared<Bitmap>(
      std::make_shared<Picture>(std::max(1, w - 2), std::max(1, h - 2), 0xFF000000u | (colour & 0xFFFFFFu)));
}
}  // namespace

ButtonColor::ButtonColor(const std::string& nm, Function onclick, uint32_t c, int bw, int bh)
    : ButtonEdF(Swatch(c, bw, bh), std::move(onclick), c & 0xFFFFFFu, DEFAULT, DEFAULT, nm, bw, bh, true, false),
      color(c & 0xFFFFFFu) {}
