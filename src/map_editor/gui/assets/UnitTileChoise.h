#pragma once
#include "platform/display/DisplayObject.h"

// The unit picker of the units panel: a cell (OnsiButton, 20 x 20) per unit of the editor record's pack
// (`unit_section`), units without a name left out, 4 to a row, 21 units apart. A pack the catalogue does
// not hold falls back to "basic", which is then stored. Clicking a cell chooses that unit and sets the tool to "add" (without
// redrawing the tool strip).
class UnitTileChoise : public Sprite {
 public:
  explicit UnitTileChoise(int from = 0);
  void Shake();
};
