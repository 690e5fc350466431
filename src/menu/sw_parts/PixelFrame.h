#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// The framed box of the kit's buttons: a one-pixel border at the top and sides, a two-pixel border at the
// bottom, rounded corners (the outer corner pixels stay transparent, the inner ones take the border).
// Colours are 0xRRGGBB.
class PixelFrame : public Shape {
 public:
  PixelFrame(int w, int h, uint32_t back, uint32_t border);
};
