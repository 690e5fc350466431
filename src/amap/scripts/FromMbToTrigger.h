#pragma once
#include <memory>

class MapBit;

// A trigger area over a placed tile's bit rectangle carrying the tile's "on_action", "on_frame",
// "on_hit", "on_touch" and "on_player_touch" lines. The tile stays.
class FromMbToTrigger {
 public:
  explicit FromMbToTrigger(const std::shared_ptr<MapBit>& tile);
};
