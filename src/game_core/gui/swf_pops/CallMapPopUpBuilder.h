#pragma once
#include <climits>
#include <cstdint>

#include "platform/gfx/Picture.h"

class OnS;

// The mini map of the current room over the paused round: one pixel per tag cell inside a border of two,
// walls and bridges, ladders, doors (trigger areas whose action goes to another place) and the object's
// cell. A room without tag cells shows nothing and pauses nothing. However far apart the room's cells
// lie, the picture stays within MOST pixels a side: a larger room is drawn with several cells a pixel.
class CallMapPopUpBuilder {
 public:
  static constexpr int MARGIN = 2;
  static constexpr int MOST = 2048;
  static constexpr uint32_t BACKGROUND = 0xDCC5A2, WALL = 0x877760, LADDER = 0x545448, DOOR = 0x000000,
                            MARK = 0xDB5126;
  int min_x = INT_MAX, min_y = INT_MAX, max_x = INT_MIN, max_y = INT_MIN;  // the tag cells' bounds
  int cells_per_pixel = 1;
  PicturePtr map;  // the picture shown, or null
  explicit CallMapPopUpBuilder(const OnS* object);
};
