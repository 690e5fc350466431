/*
 * Chooses the visual class for a unit and builds it; the field view then calls Frame to place it.
 */
#include "map_editor/gui/field/field_childs/SwfUnitBodyGetter.h"

#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "map_editor/gui/field/field_childs/PiecSfwUI.h"
#include "map_editor/gui/field/field_childs/UManSklt.h"

std::shared_ptr<EditorVisual> SwfUnitBodyGetter::GetU(Unit& u) {
  if (u.visual_type == UnitVisualType::SKELETON) return std::make_shared<UManSklt>(u);
  if (u.visual_type == UnitVisualType::P4P) return std::make_shared<PiecSfwUI>(u, 4);
  // An unknown type ends here, so a visual is returned in every case.
  return std::make_shared<UManBasic>(u);
}
