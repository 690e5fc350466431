#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The checkpoint post: once reached (data slot CONDITION above 0) it opens two wings and blinks.
class ChekPointUF : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  std::shared_ptr<Pixmage> blinker;
  int bln = 1;
  std::shared_ptr<Pixmage> wing_1, wing_2;

  explicit ChekPointUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
