#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "sys/Pixmage.h"

class Unit;

// An on/off switch: shows the unit's skin (0 off, 1 on) as map scripts flip it.
class SwitchUF : public Pixmage, public UnitVisual {
 public:
  int skin = 0;  // the skin shown

  explicit SwitchUF(Unit& unit);
  void Frame() override;
};
