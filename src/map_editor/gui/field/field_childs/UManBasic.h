#pragma once
#include <memory>
#include <string>

#include "map_editor/gui/field/field_childs/EditorVisual.h"

class Unit;

// The editor's picture of a unit: the unit picture table's entry of its name and skin (a skin is drawn
// when it has none), pivoted like the unit, standing at the unit's place, turned and scaled like it. It is
// named with the unit's id followed by its name (12turret) and holds the unit weakly.
class UManBasic : public EditorVisual {
 public:
  explicit UManBasic(Unit& unit);

  void Shake(OnS* ons) override {}
  void Frame() override;
  void Icon() override;
  OnS* Onsi() const override;
  std::shared_ptr<Unit> GetUnit() const { return unit_.lock(); }

  static PicturePtr UnitPicture(const std::string& key);

 protected:
  // The picture step of Frame.
  virtual void ShowUnit(const Unit& u);
  std::weak_ptr<Unit> unit_;
};
