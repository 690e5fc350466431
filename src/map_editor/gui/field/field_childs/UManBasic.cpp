/*
 * Shows a unit as one picture from the unit table, following the unit on each Frame; once the unit
 * is gone, Frame and Icon do nothing.
 */
#include "map_editor/gui/field/field_childs/UManBasic.h"

#include "amap/Unit.h"

PicturePtr UManBasic::UnitPicture(const std::string& key) {
  // Uses find, so asking for an unknown key adds no entry.
  auto it = Unit::Bitmaps.find(key);
  return it == Unit::Bitmaps.end() ? nullptr : it->second;
}

UManBasic::UManBasic(Unit& u) : unit_(std::static_pointer_cast<Unit>(u.weak_from_this().lock())) {
  if (u.skin < 0) Unit::SetSkin(u);
  name = std::to_string(u.id) + u.name;
}

void UManBasic::Frame() {
  std::shared_ptr<Unit> u = unit_.lock();
  if (!u) return;
  ShowUnit(*u);
  x = u->x;
  y = u->y;
  scale_x = scale_y = u->scale;
  rotation = u->rotation;
}

// The negative offset puts the pivot on the sprite's origin, so the picture turns and scales
// around it: pivot (10, 12) places it at (-10, -12).
void UManBasic::ShowUnit(const Unit& u) { ShowPicture(UnitPicture(Unit::PictureKey(u)), -u.pivot_x, -u.pivot_y); }

void UManBasic::Icon() {
  // The icon takes the "_0" entry whatever skin the unit has, and ignores the pivot.
  if (std::shared_ptr<Unit> u = unit_.lock()) ShowPicture(UnitPicture(u->name + "_0"), 0, 0);
}

OnS* UManBasic::Onsi() const { return unit_.lock().get(); }
