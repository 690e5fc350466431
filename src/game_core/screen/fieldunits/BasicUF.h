#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "sys/Pixmage.h"

class Unit;

// The plain picture of a unit; with view scaling it mirrors as the unit turns.
class BasicUF : public Pixmage, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  int scaleV = 0;  // whole part of the last facing applied
  bool scaleByView = false;

  explicit BasicUF(Unit& unit, bool view_scaling = false);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
