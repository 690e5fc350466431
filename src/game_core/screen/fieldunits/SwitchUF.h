#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "sys/Pixmage.h"

class Unit;

// An on/off switch: shows the unit's skin (0 off, 1 on) as map scripts flip it.
class SwitchUF : public Pixmage, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  int skin = 0;  // the skin shown

  explicit SwitchUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
