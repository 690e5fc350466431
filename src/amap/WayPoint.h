#pragma once
#include <string>

// One point of a rail way, in pixels; id is "x_y" of the final coordinates.
class WayPoint {
 public:
  int x = 0;
  int y = 0;
  int type = 0;
  std::string id;
  // With map_cords, x and y are a cell and the point becomes the cell's centre.
  WayPoint(int x, int y, int type = 0, bool map_cords = false);
  WayPoint Copy() const { return WayPoint(x, y, type); }
};
