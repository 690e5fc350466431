#pragma once

class Map;

// Recomputes the auto-tiling edge codes of a cell and its four neighbours in one layer of the current
// room, as every placement and removal needs (TileField::CheckAllEdges does a whole room at once).
class EdgeChek {
 public:
  EdgeChek(int x, int y, int z, Map& map);
};
