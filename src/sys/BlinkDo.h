#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// Blinks an object's opacity on a main-thread timer: low, 0.95, low, ... `count` dim phases (endless when
// count <= 0), then back to 1. Opacity 1 always means "not blinking": an object that is not at 1 is left
// alone, and setting it to 1 from outside ends the blink at its next tick.
class BlinkDo {
 public:
  explicit BlinkDo(const DisplayObjectPtr& object, double period_ms = 50, int count = 5, double low = 0.5);
};
