#pragma once
#include "platform/gfx/Picture.h"

class OnS;

// The mini map of the current room over the paused round: one pixel per tag cell with a border of two,
// walls and bridges, ladders, doors (trigger areas whose action goes somewhere) and the object's cell.
// A room without tag cells, or one too wide to draw, shows nothing and pauses nothing.
class CallMapPopUpBuilder {
 public:
  static constexpr int MARGIN = 2;
  static constexpr int MOST = 2048;  // widest and highest map drawn, in cells
  static constexpr uint32_t BACKGROUND = 0xDCC5A2, WALL = 0x877760, LADDER = 0x545448, DOOR = 0x000000,
                            MARK = 0xDB5126;
  PicturePtr map;  // the picture shown, or null
  explicit CallMapPopUpBuilder(const OnS* object);
};
