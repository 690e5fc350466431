#pragma once

class Map;

// Recomputes the auto-tiling edge codes of a cell and its four neighbours in one layer of the current room.
class EdgeChek {
 public:
  EdgeChek(int x, int y, int z, Map& map);
};
