#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A helicopter: tail rotor and a two-frame top rotor. Its rotor speed is what lifts it: every frame the
// visual writes the speed into the unit's `antigravity`, so it flies only while the visual exists and
// has a driver.
class HelicopterUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> spiner;
  double tail_speed = 0;
  bool eng_on = false;
  std::shared_ptr<Pixmage> top_tail;
  double top_s = 0;
  int top_f = 0;
  int top_fn = 0;
  double chop = 0;

  explicit HelicopterUF(Unit& unit);
  void Frame() override;
};
