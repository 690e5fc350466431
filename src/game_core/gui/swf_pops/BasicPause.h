#pragma once
#include "platform/display/DisplayObject.h"

// The pause pop-up over the paused round.
class BasicPause : public Sprite {
 public:
  BasicPause();
};
