#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "sys/Pixmage.h"

class Unit;

// A unit drawn by a whole atlas name of its own (`texture`): body-part debris, a bit turned into a unit.
class ForcedUF : public Pixmage, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;

  explicit ForcedUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
