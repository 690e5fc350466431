/*
 * Joins a tile's event lines into one script text and hands it to a new trigger laid over the
 * tile.
 */
#include "amap/scripts/FromMbToTrigger.h"

#include "amap/Map.h"
#include "amap/scripts/ScriptRound.h"

FromMbToTrigger::FromMbToTrigger(const std::shared_ptr<MapBit>& tile) {
  Room* room = ScriptRound::CurrentRoom();
  if (!tile || !room) return;
  std::string text;
  const std::pair<const char*, const std::string*> events[] = {{"on_action", &tile->on_action},
                                                               {"on_frame", &tile->on_frame},
                                                               {"on_hit", &tile->on_hit},
                                                               {"on_touch", &tile->on_touch},
                                                               {"on_player_touch", &tile->on_player_touch}};
  // Empty lines are left out. A tile with just an on_hit line "map win" gives "on_hit=map win, ",
  // with the separator kept at the end.
  for (const auto& [event, line] : events)
    if (!line->empty()) text += std::string(event) + "=" + *line + ", ";
  const double w = tile->bit ? tile->bit->width : 16, h = tile->bit ? tile->bit->height : 16;
  // Tile coordinates are cells, so cell 3 starts at pixel 48; a tile without a bit gets one 16 x
  // 16 cell.
  room->triggers.push_back(std::make_shared<Trigger>(text, MapRect{tile->x * 16, tile->y * 16, w, h}));
}
