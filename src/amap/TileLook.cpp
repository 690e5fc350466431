/*
 * Settles a tile's edge, skin and decorations in place, then builds the picture name from edge and
 * skin. Settle has to run before PictureKey, or an unset skin on edge 15 enters the key as a
 * negative number. A skin, top or bottom of 0 or more is kept, so it is drawn once.
 */
#include "amap/TileLook.h"

#include <cmath>

#include "amap/MapBit.h"
#include "amap/Room.h"

namespace {
int RoundOf(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

MapBit& TileLook::Settle(MapBit& mb, const std::function<double()>& random) {
  if (!mb.bit) return mb;
  const Bit& b = *mb.bit;
  if (mb.edge == -1 && b.edge_type == 0) mb.edge = 15;
  // The edge is settled first because this draw depends on it.
  if (mb.skin < 0) mb.skin = mb.edge == 15 && b.skins > 0 ? RoundOf(random() * b.skins) : 0;
  return mb;
}

MapBit& TileLook::Decorate(MapBit& mb, const Room& room, const std::function<double()>& random) {
  if (!mb.bit || !mb.first_add) return mb;
  const Bit& b = *mb.bit;
  int cx = int(mb.x), cy = int(mb.y);
  // With tops 3 a draw of 0.8 gives 1.6, so picture 2.
  if (b.tops > 0 && mb.top < 0 && room.GetTag(cx, cy - 1) == 0) mb.top = RoundOf(random() * (b.tops - 1));
  if (b.bottoms > 0 && mb.bottom < 0 && room.GetTag(cx, cy + 1) == 0) mb.bottom = RoundOf(random() * (b.bottoms - 1));
  return mb;
}

int TileLook::ShownEdge(const MapBit& mb) { return mb.edge < 0 ? 15 : mb.edge; }

std::array<int, 3> TileLook::PictureParts(const MapBit& mb) {
  return {mb.bit ? mb.bit->id : 0, ShownEdge(mb), mb.edge == 15 ? mb.skin : 0};
}

std::string TileLook::PictureKey(const MapBit& mb) {
  const std::array<int, 3> p = PictureParts(mb);
  return std::to_string(p[0]) + "_" + std::to_string(p[1]) + "_" + std::to_string(p[2]);
}
