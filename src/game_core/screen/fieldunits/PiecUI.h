#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Unit;

// A pinwheel of n copies of the unit's picture turned about the origin (the factory makes four).
class PiecUI : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;

  PiecUI(int count, Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
