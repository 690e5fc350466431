#pragma once
#include <memory>
#include <string>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A unit of type "man" (the heroes, zombies, soldiers): pose and frame from its movement every frame,
// the gun it holds when men show it, climbing and hanging, and jet smoke.
class ManUI : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  std::string prv_pos = "stand", now_pos = "stand";
  std::shared_ptr<Pixmage> pm;
  std::shared_ptr<Pixmage> weap;
  int weap_now = -1;
  int prv_f = 0;
  double now_f = 0;
  int frames_move = 0, frames_climb = 0;

  explicit ManUI(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override;
};
