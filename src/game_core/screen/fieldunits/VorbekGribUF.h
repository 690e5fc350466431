#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The floating head boss: a bobbing face, darting eyes, a pulsing brain, and a mouth that shows for a
// game second after each rage shot (data slot SLOT_2 counts that second down).
class VorbekGribUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> face, brain, blink, mouth;

  explicit VorbekGribUF(Unit& unit);
  void Frame() override;
  OnS* Onsi() const override;
};
