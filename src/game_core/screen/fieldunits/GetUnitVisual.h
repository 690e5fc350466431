#pragma once
#include "platform/display/DisplayObject.h"

class Unit;

// The unit visual factory: the visual class by the unit's `visual_type`. The field makes one at every
// room set-up and asks it when a unit without a visual comes on screen.
class GetUnitVisual {
 public:
  // Builds the visual, makes it the unit's `visual` and gives it; neither placed nor added to a layer.
  DisplayObjectPtr ScreenPlease(Unit& u);
};
