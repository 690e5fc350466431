#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Unit;

// A unit's picture with the rider's head (data slot HEAD) behind it; the head is fixed for the visual's
// life, so a rider getting on or off is shown by building a new visual.
class BasicWhithHeadUF : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;

  explicit BasicWhithHeadUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
