/*
 * Fills a placed tile from its bit, keeping the default hit points and tag id when the bit is
 * null.
 */
#include "amap/MapBit.h"

MapBit::MapBit(int cx, int cy, int layer, const BitPtr& b, double r, double s, const std::string& arg) : bit(b), z(layer) {
  on_type = MB;
  x = cx;
  y = cy;
  scale = s;
  rotation = r;
  name = std::to_string(cx) + "_" + std::to_string(cy) + "_" + std::to_string(layer);
  if (bit) {
    hp = bit->hp;
    hp_basic = bit->hp;
    tag_id = bit->tag_id;
  }
  script = arg;
  // Comes last, since it clamps the scale and clears a script of "null" set above.
  ChekOns();
}
