#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "sys/Pixmage.h"

class Unit;

// The plain picture of a unit; with view scaling it mirrors as the unit turns.
class BasicUF : public Pixmage, public UnitVisual {
 public:
  int scaleV = 0;  // whole part of the last facing applied
  bool scaleByView = false;

  explicit BasicUF(Unit& unit, bool view_scaling = false);
  void Frame() override;
};
