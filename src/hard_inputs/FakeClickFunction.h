#pragma once
#include "platform/display/DisplayObject.h"

// One click of the virtual cursor at the stage point (x, y), both cut to whole pixels: the control that a
// real pointer would click there gets its Click. The flat layer's content sub-layer is hit-tested from
// the top (visible, touchable, drawn pixels or hit areas, as the pointer's own hit test does), and the
// hit object or its nearest parent that can be clicked is the target. The keyboard focus moves as for a
// press of the pointer.
class FakeClickFunction {
 public:
  FakeClickFunction(double x, double y);
  // The same under any root (tests, other layers).
  FakeClickFunction(DisplayContainer* root, double x, double y);
  DisplayObject* target = nullptr;  // what was clicked, or nullptr

 private:
  void Run(DisplayContainer* root, double x, double y);
};
