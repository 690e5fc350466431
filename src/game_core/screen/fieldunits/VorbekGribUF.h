#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// The floating head boss: a bobbing face, darting eyes, a pulsing brain, and a mouth that shows for a
// game second after each rage shot (data slot SLOT_2 counts that second down).
class VorbekGribUF : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  std::shared_ptr<Pixmage> face, brain, blink, mouth;

  explicit VorbekGribUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override;
};
