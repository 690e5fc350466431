/*
 * Makes, selects or removes triggers of the open room for one click. Unlike lights and units,
 * which are picked by their position, a trigger is hit when its area overlaps the clicked one, so
 * it need not lie wholly inside. A click without drag has no area and therefore changes no trigger
 * with any tool.
 */
#include "map_editor/clicks/TriggerClicker.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Trigger.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/PlacedObjects.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 fail at 10 < 10.
bool TriggerClicker::Intersect(const Rect2& a, const Rect2& b) {
  if (!(a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0)) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TriggerClicker::TriggerClicker(const Rect2& r) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Room& room = *ed->map->room;
  EditorSettings& rec = MapEditor::Record();
  // Set before the tool is looked at, so the outlines stay switched on in the record even when the
  // click itself does nothing.
  rec.triggers = true;
  const std::function<bool(const Trigger&)> hit = [&r](const Trigger& t) {
    return Intersect(Rect2{t.x, t.y, double(t.width), double(t.height)}, r);
  };
  if (rec.cursor == Cursor::ADD) {
    if (!(r.width > 0 && r.height > 0)) return;
    // The map file keeps a trigger's corner on whole pixels: what is drawn here is what reopens.
    auto t = std::make_shared<Trigger>("", MapRect{std::floor(r.x + 0.5), std::floor(r.y + 0.5), r.width, r.height});
    // A side cut to 0 pixels would leave a trigger that no click reaches.
    t->width = std::max(1, t->width);
    t->height = std::max(1, t->height);
    room.triggers.push_back(t);
  } else if (rec.cursor == Cursor::SET) {
    if (TriggerPtr t = PlacedObjects::First(room.triggers, hit)) ed->SetOns(t);
  } else if (rec.cursor == Cursor::REMOVE) {
    // RemoveAll walks a copy of the list, so RemoveTrigger may shorten the room's own list during
    // the pass.
    PlacedObjects::RemoveAll<Trigger>(room.triggers, hit, [ed](const TriggerPtr& t) {
      ed->map->RemoveTrigger(t);
      if (ed->ons == t) ed->SetOns(nullptr);
    });
  } else {
    return;
  }
  if (ed->fieldX) ed->fieldX->DrawTriggers(true);
}
