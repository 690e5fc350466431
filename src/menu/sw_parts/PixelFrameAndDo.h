#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// A PixelFrame of w x h with a face centred on it (half a pixel higher), the whole placed at an offset.
class PixelFrameAndDo : public DisplayContainer {
 public:
  PixelFrameAndDo(const DisplayObjectPtr& face, int w, int h, uint32_t back = 0xFFFFFF, uint32_t border = 0,
                  double x_offset = 0, double y_offset = 0);
  DisplayObjectPtr face;
};
