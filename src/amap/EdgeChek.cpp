#include "amap/EdgeChek.h"

#include "amap/IFieldChild.h"
#include "amap/Map.h"

namespace {
bool Plain(const MapBit& t) { return t.rotation == 0 && t.scale == 1; }

bool Same(const MapBit& a, const MapBitPtr& b) {
  return b && b->bit && Plain(*b) && (b->bit == a.bit || b->bit->name == a.bit->name);
}
}  // namespace

EdgeChek::EdgeChek(int x, int y, int z, Map& map) {
  const int cells[5][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y}};
  for (const auto& c : cells) {
    MapBitPtr t = map.GetMapBit(c[0], c[1], z);
    if (!t || !t->bit || t->bit->edge_type == 0 || !Plain(*t)) continue;
    int cx = c[0], cy = c[1];
    bool up = Same(*t, map.GetMapBit(cx, cy - 1, z));
    bool down = Same(*t, map.GetMapBit(cx, cy + 1, z));
    int code;
    if (t->bit->edge_type == 3) {
      code = (down && !up) ? 16 : (up && !down) ? 14 : 15;
    } else {
      bool right = Same(*t, map.GetMapBit(cx + 1, cy, z));
      bool left = Same(*t, map.GetMapBit(cx - 1, cy, z));
      code = (up ? 8 : 0) + (right ? 4 : 0) + (down ? 2 : 0) + (left ? 1 : 0);
    }
    if (code != t->edge) {
      t->edge = code;
      if (t->visual) t->visual->Shake(t.get());
    }
  }
}
