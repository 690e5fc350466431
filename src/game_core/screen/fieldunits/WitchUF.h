#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The witch: turns the way she looks and, while her tongue is out (data slot SLOT_2: its reach in
// pixels), shows the raging body, the stretched tongue and the mouth at its tip.
class WitchUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> body;
  std::shared_ptr<Pixmage> tongle;
  std::shared_ptr<Pixmage> mouth;

  explicit WitchUF(Unit& unit);
  void Frame() override;
};
