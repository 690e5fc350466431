#pragma once
#include <memory>

#include "map_editor/gui/field/field_childs/EditorVisual.h"

class Unit;

// A unit drawn as `count` copies of its picture around its place, copy i turned by i / count of a full
// turn, each with its top-left corner on the visual's origin (four copies fill the four quarters).
class PiecSfwUI : public EditorVisual {
 public:
  PiecSfwUI(Unit& unit, int count);

  void Shake(OnS* ons) override {}
  void Frame() override;
  void Icon() override {}
  OnS* Onsi() const override;

 private:
  std::weak_ptr<Unit> unit_;
};
