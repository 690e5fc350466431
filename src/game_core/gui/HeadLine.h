#pragma once
#include "platform/display/DisplayObject.h"

// The row of the three hero head icons at the top of the HUD.
class HeadLine : public Sprite {
 public:
  void Shaker();
};
