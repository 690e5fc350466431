#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Unit;

// A pinwheel of n copies of the unit's picture turned about the origin (the factory makes four).
class PiecUI : public Sprite, public UnitVisual {
 public:

  PiecUI(int count, Unit& unit);
  void Frame() override;
};
