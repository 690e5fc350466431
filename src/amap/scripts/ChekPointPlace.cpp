#include "amap/scripts/ChekPointPlace.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptRound.h"

ChekPointPlace::ChekPointPlace(const std::shared_ptr<Unit>& unit) {
  Room* room = ScriptRound::CurrentRoom();
  if (!unit || !room) return;
  const int c = Map::GetMapCord(unit->x), r = Map::GetMapCord(unit->y);
  unit->x = c * 16.0 + 8;
  unit->y = r * 16.0 + 8;
  unit->data.Set(Data::CONDITION, 0);
  // The script is set after the area is made, so the area shows no action hint.
  auto area = std::make_shared<Trigger>("", MapRect{unit->x - 16, unit->y - 16, 32, 32});
  area->on_player_touch = "map chekpoint";
  area->data.Set(Data::HEAD, unit->id);
  room->triggers.push_back(area);
  unit->y -= 8;
  for (int dc = -1; dc <= 1; ++dc)
    if (MapBitPtr mb = room->Tile(c + dc, r + 1, Map::LAYER_MB_SOLID)) mb->hp_basic = 0;
}
