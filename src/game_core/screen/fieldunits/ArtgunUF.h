#pragma once
#include <memory>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// An artillery gun whose barrel turns to the unit's `view_dir`.
class ArtgunUF : public Sprite, public UnitVisual {
 public:
  std::shared_ptr<Pixmage> barr;

  explicit ArtgunUF(Unit& unit);
  void Frame() override;
  OnS* Onsi() const override;
};
