#include "map_editor/clicks/BitClick.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

BitPtr BitClick::Chosen() {
  const std::string& name = MapEditor::Record().bit;
  if (name.empty()) return nullptr;
  auto it = Bit::Bits.find(name);
  return it == Bit::Bits.end() ? nullptr : it->second;
}

void BitClick::Fill(const Rect2& r, int z, const BitPtr& bit) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Map& map = *ed->map;
  FieldSWF* view = ed->fieldX.get();
  const FieldSWF::Hold hold(view);  // each touched picture is drawn once, when the rectangle is done
  const int x0 = int(r.x), y0 = int(r.y), w = int(r.width), h = int(r.height);
  for (int cx = x0; cx < x0 + w; ++cx) {
    for (int cy = y0; cy < y0 + h; ++cy) {
      if (!bit && view)
        if (MapBitPtr old = map.GetMapBit(cx, cy, z)) view->MapBitField(*old, false);
      map.SwitchMapBit(cx, cy, z, 0, 1, bit);
      if (view) map.ForEachMbInAllLayersInPoint(cx, cy, [view](const MapBitPtr& t) { view->FullMbDrawer(t); });
    }
  }
  // A selected tile that was replaced or cleared is no longer in the map: nothing is selected then.
  if (auto tile = std::dynamic_pointer_cast<MapBit>(ed->ons))
    if (map.GetMapBit(int(tile->x), int(tile->y), tile->z) != tile) ed->SetOns(nullptr);
}

BitClick::BitClick(const Rect2& r) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  const std::string& tool = MapEditor::Record().cursor;
  const int z = ed->z;
  if (tool == Cursor::SET) {
    MapBitPtr tile = ed->map->GetMapBit(int(r.x), int(r.y), z);
    ed->SetOns(tile);
  } else if (tool == Cursor::ADD) {
    // A stale or missing choice would clear the rectangle: a click must not lose tiles that way.
    if (BitPtr bit = Chosen()) Fill(r, z, bit);
  } else if (tool == Cursor::REMOVE) {
    Fill(r, z, nullptr);
  }
}
