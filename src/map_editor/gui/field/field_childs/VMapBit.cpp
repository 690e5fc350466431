/*
 * Turns a tile's state into a picture on the field, or a bare bit into an icon. Frame settles the
 * tile, then compares its picture parts with those last shown, and looks a picture up again just
 * when they differ or none is shown.
 */
#include "map_editor/gui/field/field_childs/VMapBit.h"

#include "amap/MapBit.h"
#include "amap/TileLook.h"
#include "sys/RoundRandom.h"

namespace {
PicturePtr BitPicture(const std::string& key) {
  auto it = Bit::BitsBitmaps.find(key);
  return it == Bit::BitsBitmaps.end() ? nullptr : it->second;
}
}  // namespace

VMapBit::VMapBit(const std::shared_ptr<MapBit>& tile, const BitPtr& b) : bit(tile ? tile->bit : b), tile_(tile) {
  if (tile) {
    name = tile->name;
    TileLook::Settle(*tile, RoundRandom::Num);
  } else if (bit) {
    name = bit->name;
  }
}

void VMapBit::Frame() {
  std::shared_ptr<MapBit> tile = tile_.lock();
  if (!tile || !tile->bit) return;
  TileLook::Settle(*tile, RoundRandom::Num);
  const Bit& b = *tile->bit;
  const std::array<int, 3> look = TileLook::PictureParts(*tile);
  if (!picture || look != shown_) {
    ShowPicture(BitPicture(TileLook::PictureKey(*tile)), -b.pivot_x, -b.pivot_y);
    shown_ = look;
  } else {
    picture->x = -b.pivot_x;
    picture->y = -b.pivot_y;
  }
  scale_x = scale_y = tile->scale;
  rotation = tile->rotation;
  // A cell is 16 units; the pivot is added back because the picture sits at minus it, so the tile
  // turns and scales about its pivot. Cell 3 with pivot 8 and offset 0 gives 56.
  x = tile->x * 16 + b.pivot_x + b.off_x;
  y = tile->y * 16 + b.pivot_y + b.off_y;
}

void VMapBit::Icon() {
  if (!bit) return;
  const int edge = bit->edge_type == Bit::EDGES_FULL ? 0 : 15;
  ShowPicture(BitPicture(std::to_string(bit->id) + "_" + std::to_string(edge) + "_0"), 0, 0);
  // Drops the remembered look, so that the next Frame looks the tile's picture up again instead of
  // keeping the icon.
  shown_ = {-1, -1, -1};
}

OnS* VMapBit::Onsi() const {
  if (std::shared_ptr<MapBit> tile = tile_.lock()) return tile.get();
  return bit.get();
}
