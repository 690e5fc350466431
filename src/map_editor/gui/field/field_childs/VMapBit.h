#pragma once
#include <array>
#include <memory>

#include "amap/Bit.h"
#include "map_editor/gui/field/field_childs/EditorVisual.h"

class MapBit;

// The editor's picture of a placed tile, or of a bare bit for the pickers (no tile). Drawing settles the
// tile's edge and skin the way every view of a room does (TileLook) and shows the bit picture table's
// entry of the tile's bit, edge and skin at the tile's cell, turned and scaled like the tile. It holds the
// tile weakly: the tile holds it as its `visual`.
class VMapBit : public EditorVisual {
 public:
  // With a tile the bit is the tile's (the one given is ignored).
  VMapBit(const std::shared_ptr<MapBit>& tile, const BitPtr& bit);

  BitPtr bit;

  void Shake(OnS* ons) override { Frame(); }
  void Frame() override;
  void Icon() override;
  OnS* Onsi() const override;
  std::shared_ptr<MapBit> Tile() const { return tile_.lock(); }

 private:
  std::weak_ptr<MapBit> tile_;
  std::array<int, 3> shown_{-1, -1, -1};  // the picture shown (TileLook::PictureParts)
};
