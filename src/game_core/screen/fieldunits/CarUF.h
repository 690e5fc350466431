#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A car with two turning wheels ("_spiner") and the driver's head; the shared "drive" says which wheels
// the engine turns.
class CarUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> fw, rw;
  int drive = 0;

  explicit CarUF(Unit& unit);
  void Frame() override;
};
