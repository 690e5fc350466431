#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The checkpoint post: once reached (data slot CONDITION above 0) it opens two wings and blinks.
class ChekPointUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> blinker;
  int bln = 1;
  std::shared_ptr<Pixmage> wing_1, wing_2;

  explicit ChekPointUF(Unit& unit);
  void Frame() override;
};
