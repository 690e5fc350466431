#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// An artillery gun whose barrel turns to the unit's `view_dir`.
class ArtgunUF : public Sprite, public IFieldChild {
 public:
  std::weak_ptr<Unit> u;
  std::shared_ptr<Pixmage> barr;

  explicit ArtgunUF(Unit& unit);
  void Shake(OnS*) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override;
};
