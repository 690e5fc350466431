/*
 * Edits the light list of the open room for one click and keeps the selection and the light map in
 * step with it. Selecting and removing share one test on a light's position alone, so how far its
 * light reaches plays no part.
 */
#include "map_editor/clicks/LightClick.h"

#include "Game.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/PlacedObjects.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

LightClick::LightClick(const Rect2& r) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Room& room = *ed->map->room;
  const std::string& tool = MapEditor::Record().cursor;
  const std::function<bool(const Light&)> inside = [&r](const Light& l) { return r.Contains(l.x, l.y); };
  if (tool == Cursor::SET) {
    // Without a light in the rectangle the earlier selection stays.
    if (LightPtr l = PlacedObjects::First(room.lights, inside)) ed->SetOns(l);
  } else if (tool == Cursor::ADD) {
    const Point2 c = PlacedObjects::Centre(r);
    room.lights.push_back(std::make_shared<Light>(ed->light_type, c.x, c.y, 0, ed->light_color, "", 1, 0, 1, 1, 0));
    if (ed->fieldX) ed->fieldX->ShakeLight();
  } else if (tool == Cursor::REMOVE) {
    // The selection is dropped when its light goes, or the editor would go on holding a light that
    // the room no longer has.
    PlacedObjects::RemoveAll<Light>(room.lights, inside, [ed](const LightPtr& l) {
      ed->map->RemoveLight(l);
      if (ed->ons == l) ed->SetOns(nullptr);
    });
    if (ed->fieldX) ed->fieldX->ShakeLight();
  }
}
