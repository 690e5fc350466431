/*
 * Selects, places or removes units of the open room for one click. The room's list and the field
 * view are changed together, unit by unit, so no full redraw is asked for here.
 */
#include "map_editor/clicks/UnitClick.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/PlacedObjects.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

UnitClick::UnitClick(const Rect2& r) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Room& room = *ed->map->room;
  const EditorSettings& rec = MapEditor::Record();
  const std::function<bool(const Unit&)> inside = [&r](const Unit& u) { return r.Contains(u.x, u.y); };
  if (rec.cursor == Cursor::SET) {
    if (UnitPtr u = PlacedObjects::First(room.units, inside)) ed->SetOns(u);
  } else if (rec.cursor == Cursor::ADD) {
    // Only a name found in Unit::Units is placed; with no unit chosen, or an unknown one, the
    // click does nothing.
    if (rec.unit.empty() || !Unit::Units.count(rec.unit)) return;
    const Point2 c = PlacedObjects::Centre(r);
    auto u = std::make_shared<Unit>(rec.unit, c.x, c.y, 0, 1);
    room.units.push_back(u);
    if (ed->fieldX) ed->fieldX->UnitField(*u, true);
  } else if (rec.cursor == Cursor::REMOVE) {
    PlacedObjects::RemoveAll<Unit>(room.units, inside, [ed](const UnitPtr& u) {
      // The field view is told while the room still lists the unit, the reverse of adding, where
      // the list comes first.
      if (ed->fieldX) ed->fieldX->UnitField(*u, false);
      ed->map->RemoveUnit(u);
      if (ed->ons == u) ed->SetOns(nullptr);  // a unit gone from the map is selected no more
    });
  }
}
