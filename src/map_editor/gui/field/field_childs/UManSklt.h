#pragma once
#include "map_editor/gui/field/field_childs/UManBasic.h"

// A skeleton unit in the editor: always its first standing frame (name + "_0_stand_00"), whatever its skin.
class UManSklt : public UManBasic {
 public:
  explicit UManSklt(Unit& unit) : UManBasic(unit) {}
  void Icon() override;
  static std::string StandKey(const Unit& u);

 protected:
  void ShowUnit(const Unit& u) override;
};
