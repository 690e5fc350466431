#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A body with one turning part (a lift's pulley, a fan): pictures "_0" (body) and "_1" (the part).
class SpinPart : public Sprite, public IFieldChild {
 public:
  static constexpr int LIFT_ROLL = 1;  // the part turns with the unit's height: a radian every 3 pixels
  static constexpr int SLOW_ROLL = 2;  // the part turns by 0.01 radian a frame
  std::weak_ptr<Unit> u;
  std::shared_ptr<Pixmage> spiner;
  int spiner_bev = 0;

  explicit SpinPart(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
