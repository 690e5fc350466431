#include "amap/EdgeChek.h"

#include "amap/IFieldChild.h"
#include "amap/Map.h"

namespace {
bool Plain(const MapBit& t) { return t.rotation == 0 && t.scale == 1; }

bool Same(const MapBit& a, const MapBitPtr& b) {
  return b && b->bit && Plain(*b) && (b->bit == a.bit || b->bit->name == a.bit->name);
}
}  // namespace

namespace {
const MapBitPtr kNone;

const MapBitPtr& At(const FieldColumns& cols, int x, int y) {
  auto c = cols.find(x);
  if (c == cols.end()) return kNone;
  auto r = c->second.find(y);
  return r == c->second.end() ? kNone : r->second;
}
}  // namespace

EdgeChek::EdgeChek(int x, int y, int z, Map& map) {
  auto layer = map.room->field.find(z);
  if (layer == map.room->field.end()) return;
  const FieldColumns& cols = layer->second;
  const int cells[5][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y}};
  for (const auto& c : cells) {
    MapBitPtr t = At(cols, c[0], c[1]);
    if (!t || !t->bit || t->bit->edge_type == Edges::NONE || !Plain(*t)) continue;
    int cx = c[0], cy = c[1];
    bool up = Same(*t, At(cols, cx, cy - 1));
    bool down = Same(*t, At(cols, cx, cy + 1));
    int code;
    if (t->bit->edge_type == Edges::V3) {
      code = (down && !up) ? 16 : (up && !down) ? 14 : 15;
    } else {
      bool right = Same(*t, At(cols, cx + 1, cy));
      bool left = Same(*t, At(cols, cx - 1, cy));
      code = (up ? 8 : 0) + (right ? 4 : 0) + (down ? 2 : 0) + (left ? 1 : 0);
    }
    if (code != t->edge) {
      t->edge = code;
      if (t->visual) t->visual->Shake(t.get());
    }
  }
}
