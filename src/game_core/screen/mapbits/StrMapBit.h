#pragma once
#include <memory>
#include <string>

#include "amap/IFieldChild.h"
#include "sys/Pixmage.h"

class MapBit;

// The picture of one placed bit: the atlas picture of its bit, edge code and skin. Making it settles the
// bit's edge, skin and (on its first display in the round) its top and bottom decorations, and makes it
// the bit's `visual`. Its display name is the bit's name, by which the field finds it in its layer.
class StrMapBit : public Pixmage, public IFieldChild {
 public:
  explicit StrMapBit(MapBit& mb);
  // Built and entered as the bit's visual.
  static std::shared_ptr<StrMapBit> Make(MapBit& mb);
  // "b" + id + "_" + edge + "_" + skin, the skin only for edge 15 (an edge not worked out shows as 15).
  static std::string PictureName(const MapBit& mb);

  // The auto-tiler changed the bit's edge code.
  void Shake(OnS* ons) override;
  void Frame() override {}
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
