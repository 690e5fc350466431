/*
 * Puts the frame in first, so that the face lies over it; a null face leaves the bare frame.
 */
#include "menu/sw_parts/PixelFrameAndDo.h"

#include <memory>

#include "menu/sw_parts/PixelFrame.h"

PixelFrameAndDo::PixelFrameAndDo(const DisplayObjectPtr& f, int w, int h, uint32_t back, uint32_t border,
                                 double x_offset, double y_offset)
    : face(f) {
  AddChild(std::make_shared<PixelFrame>(w, h, back, border));
  if (face) {
    face->x = w / 2.0 - face->Width() / 2;
    // The bottom border is one pixel thicker than the top, so the middle of the fill is at (h - 1)
    // / 2.
    face->y = (h - 1) / 2.0 - face->Height() / 2;
    AddChild(face);
  }
  x = x_offset;
  y = y_offset;
}
