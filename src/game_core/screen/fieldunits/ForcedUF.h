#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "sys/Pixmage.h"

class Unit;

// A unit drawn by a whole atlas name of its own (`texture`): body-part debris, a bit turned into a unit.
class ForcedUF : public Pixmage, public UnitVisual {
 public:

  explicit ForcedUF(Unit& unit);
  void Frame() override;
};
