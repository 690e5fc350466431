#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A car with two turning wheels ("_spiner") and the driver's head; the shared "drive" says which wheels
// the engine turns.
class CarUF : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  std::shared_ptr<Pixmage> fw, rw;
  int drive = 0;

  explicit CarUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
