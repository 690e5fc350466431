#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "game_core/screen/fieldunits/UnitLook.h"

class Unit;

// The IFieldChild side of every unit visual. It holds its unit by a weak handle (the unit holds the
// visual); Shake and Icon do nothing, since map scripts refresh a unit's look by having the field build a
// new visual; Onsi gives none unless the visual says otherwise.
class UnitVisual : public IFieldChild {
 public:
  std::weak_ptr<Unit> u;

  explicit UnitVisual(Unit& unit) : u(UnitLook::Ref(unit)) {}
  void Shake(OnS*) override {}
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
