/*
 * Runs the load scripts room by room, then adds the water triggers in a second pass. Any script
 * may switch rooms or replace the map, so the map is rechecked between steps and the right room
 * made current again. The second pass comes after the rooms' extents are set from canvas tiles,
 * because the trigger boxes are computed from them.
 */
#include "game_core/MapOnLoadAndLogicReader.h"

#include <algorithm>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/SnapshotWalk.h"
#include "sys/Sys.h"

namespace {
// Whether the pass may go on: a script may have restarted the round (another map).
bool SameRun(const Map& map) { return Game::g && Game::g->map.get() == &map; }

// One load script, run with the room current even when an earlier script switched rooms.
void RunLoad(Map& map, const RoomPtr& room, const std::shared_ptr<OnS>& o) {
  if (!o || o->on_load.empty() || !SameRun(map)) return;
  if (map.room != room) map.SwitchRoom(room->name);
  GrubwickTheGame::services.run_script(o, "on_load");
}

void LoadRoom(Map& map, const RoomPtr& room) {
  std::vector<MapBitPtr> canvas;
  map.SwitchRoom(room->name);
  SnapshotWalk<Unit>([&] { return SameRun(map) ? &room->units : nullptr; },
                     [&](const UnitPtr& u) { RunLoad(map, room, u); });

  // Collected first, because the scripts run below may change the field during the walk.
  std::vector<MapBitPtr> tiles;
  Map::ForEachMapBitInField([&tiles](const MapBitPtr& mb) { tiles.push_back(mb); }, room->field);
  for (const MapBitPtr& mb : tiles) {
    if (!SameRun(map)) return;
    int cx = int(mb->x), cy = int(mb->y);
    if (room->Tile(cx, cy, mb->z) != mb) continue;  // an earlier script took it away
    RunLoad(map, room, mb);
    if (mb->bit && mb->bit->tag == "canvas") canvas.push_back(mb);
    // A logic tile is removed once its script has run, unless the script already changed the cell.
    // SwitchMapBit works on the current room, hence the switch back first.
    if (mb->z == Map::LAYER_LOGIC && room->Tile(cx, cy, mb->z) == mb) {
      if (map.room != room) map.SwitchRoom(room->name);
      map.SwitchMapBit(cx, cy, Map::LAYER_LOGIC, 0, 1, nullptr);
    }
  }

  SnapshotWalk<Trigger>([&] { return SameRun(map) ? &room->triggers : nullptr; },
                        [&](const TriggerPtr& t) { RunLoad(map, room, t); });

  // With fewer than two canvas tiles the room keeps its extent. Cells become pixels: columns 2 to
  // 10 and bottom row 5 give 32, 176 and 96.
  if (canvas.size() > 1) {
    double lx = canvas[0]->x, rx = canvas[0]->x, by = canvas[0]->y;
    for (const MapBitPtr& mb : canvas) {
      lx = std::min(lx, mb->x);
      rx = std::max(rx, mb->x);
      by = std::max(by, mb->y);
    }
    room->min_x = lx * 16;
    room->max_x = rx * 16 + 16;
    room->max_y = by * 16 + 16;
  }
}
}  // namespace

MapOnLoadAndLogicReader::MapOnLoadAndLogicReader() {
  Sys::Out("Initing map on_load", "MapScriptIniter");
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map) return;
  // This shared pointer keeps the map alive if a script replaces it in the game.
  std::shared_ptr<Map> map = g->map;
  std::vector<RoomPtr> rooms;
  for (const auto& [n, r] : map->rooms)
    if (r) rooms.push_back(r);
  for (const RoomPtr& r : rooms) {
    if (!SameRun(*map)) return;  // a script restarted the round
    LoadRoom(*map, r);
  }
  for (const RoomPtr& r : rooms) {
    if (r->water_level == 0) continue;
    // The box starts 8 below the water level and reaches 60 past each side and 38 below max_y.
    MapRect rect{r->min_x - 60, r->water_level + 8.0, r->max_x - r->min_x + 120, r->max_y - r->water_level + 30};
    auto t = std::make_shared<Trigger>("", rect);
    t->on_frame_ID = UNDER_WATER;
    r->triggers.push_back(t);
  }
}
