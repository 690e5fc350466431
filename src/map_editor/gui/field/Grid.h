#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// The tile grid over the field: white lines of one screen pixel at opacity 0.1, 16 x zoom screen pixels
// apart, drawn once per zoom into one picture of the screen's size. It stands in the GUI root at the
// inverse editor scale, so it works in screen pixels, and takes no pointer events.
class Grid : public Sprite {
 public:
  Grid();
  void Build();
  void Clean();
  std::shared_ptr<Bitmap> lines;
  int step = 0;  // screen pixels between lines
};
