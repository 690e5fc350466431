/*
 * Settles a rail point's pixel position and builds its id from that.
 */
#include "amap/WayPoint.h"

WayPoint::WayPoint(int px, int py, int t, bool map_cords) : x(px), y(py), type(t) {
  if (map_cords) {
    x = px * 16 + 8;
    y = py * 16 + 8;
  }
  // Built after the conversion, so cell (2, 3) gives "40_56".
  id = std::to_string(x) + "_" + std::to_string(y);
}
