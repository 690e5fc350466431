#pragma once
#include <memory>
#include <string>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A unit of type "man" (the heroes, zombies, soldiers): pose and frame from its movement every frame,
// the gun it holds when men show it, climbing and hanging, and jet smoke.
class ManUI : public Sprite, public UnitVisual {
 public:
  std::string prv_pos = "stand", now_pos = "stand";
  std::shared_ptr<Pixmage> pm;
  std::shared_ptr<Pixmage> weap;
  int weap_now = -1;
  int prv_f = 0;
  double now_f = 0;
  int frames_move = 0, frames_climb = 0;

  explicit ManUI(Unit& unit);
  void Frame() override;
  OnS* Onsi() const override;
};
