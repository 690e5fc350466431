#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A body with one turning part (a lift's pulley, a fan): pictures "_0" (body) and "_1" (the part).
class SpinPart : public Sprite, public UnitVisual {
 public:
  static constexpr int LIFT_ROLL = 1;  // the part turns with the unit's height: a radian every 3 pixels
  static constexpr int SLOW_ROLL = 2;  // the part turns by 0.01 radian a frame
  std::shared_ptr<Pixmage> spiner;
  int spiner_bev = 0;

  explicit SpinPart(Unit& unit);
  void Frame() override;
};
