#include "game_core/MapOnLoadAndLogicReader.h"

#include <algorithm>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/SnapshotWalk.h"
#include "sys/Sys.h"

namespace {
void RunLoad(const std::shared_ptr<OnS>& o) {
  if (!o || o->on_load.empty()) return;
  if (GrubwickTheGame::services.run_script)
    GrubwickTheGame::services.run_script(o, "on_load");
  else
    Sys::Out("No script engine for: " + o->on_load, "MapScriptIniter");
}

// The current room's list as it is now; null once the map or the room is gone.
template <class T>
const std::vector<std::shared_ptr<T>>* Live(std::vector<std::shared_ptr<T>> Room::*list) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return nullptr;
  return &((*g->map->room).*list);
}

void LoadRoom(Map& map, const RoomPtr& room) {
  std::vector<MapBitPtr> canvas;
  map.SwitchRoom(room->name);
  SnapshotWalk<Unit>([] { return Live(&Room::units); }, [](const UnitPtr& u) { RunLoad(u); });

  std::vector<MapBitPtr> tiles;
  Map::ForEachMapBitInField([&tiles](const MapBitPtr& mb) { tiles.push_back(mb); }, room->field);
  for (const MapBitPtr& mb : tiles) {
    GrubwickTheGame* g = Game::g;
    if (!g || g->map.get() != &map || map.room != room) return;
    if (room->Tile(int(mb->x), int(mb->y), mb->z) != mb) continue;  // an earlier script took it away
    RunLoad(mb);
    if (mb->bit && mb->bit->tag == "canvas") canvas.push_back(mb);
    if (mb->z == Map::LAYER_LOGIC && room->Tile(int(mb->x), int(mb->y), mb->z) == mb)
      map.SwitchMapBit(int(mb->x), int(mb->y), Map::LAYER_LOGIC, 0, 1, nullptr);
  }

  SnapshotWalk<Trigger>([] { return Live(&Room::triggers); }, [](const TriggerPtr& t) { RunLoad(t); });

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
  std::shared_ptr<Map> map = g->map;
  std::vector<RoomPtr> rooms;
  for (const auto& [n, r] : map->rooms)
    if (r) rooms.push_back(r);
  for (const RoomPtr& r : rooms) {
    if (g->map != map) return;  // a script restarted the round
    LoadRoom(*map, r);
  }
  for (const RoomPtr& r : rooms) {
    if (r->water_level == 0) continue;
    MapRect rect{r->min_x - 60, r->water_level + 8.0, r->max_x - r->min_x + 120, r->max_y - r->water_level + 30};
    auto t = std::make_shared<Trigger>("", rect);
    t->on_frame_ID = UNDER_WATER;
    r->triggers.push_back(t);
  }
}
