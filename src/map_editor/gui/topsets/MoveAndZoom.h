#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

// The pan and zoom pad for touch input: "zoom_in", "w", "zoom_out" over "a", "s", "d", 17 units apart.
// The arrows pan the view by one tile, the zoom buttons change the zoom by 0.5.
class MoveAndZoom : public Sprite {
 public:
  MoveAndZoom();
  static void OnPad(const std::string& name);
};
