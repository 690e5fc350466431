#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Unit;

// A unit's picture with the rider's head (data slot HEAD) behind it; the head is fixed for the visual's
// life, so a rider getting on or off is shown by building a new visual.
class BasicWhithHeadUF : public Sprite, public UnitVisual {
 public:

  explicit BasicWhithHeadUF(Unit& unit);
  void Frame() override;
};
