#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The jumping robot boss: body, two legs and two gun arms. Its brain moves the public parts and mirrors
// the visual itself; the visual only follows the unit.
class GorvatBotUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> body;
  std::shared_ptr<Pixmage> leg_l, leg_r, arm_l, arm_r;

  explicit GorvatBotUF(Unit& unit);
  void Frame() override;
};
