/*
 * Shows a unit's fixed standing picture, shifted by its pivot in the field and unshifted at 0, 0
 * as an icon.
 */
#include "map_editor/gui/field/field_childs/UManSklt.h"

#include "amap/Unit.h"

std::string UManSklt::StandKey(const Unit& u) { return u.name + "_0_stand_00"; }

void UManSklt::ShowUnit(const Unit& u) { ShowPicture(UnitPicture(StandKey(u)), -u.pivot_x, -u.pivot_y); }

void UManSklt::Icon() {
  if (std::shared_ptr<Unit> u = unit_.lock()) ShowPicture(UnitPicture(StandKey(*u)), 0, 0);
}
