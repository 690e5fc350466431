#pragma once
#include <memory>
#include <string>

#include "amap/IFieldChild.h"
#include "sys/Pixmage.h"

class MapBit;
class Room;

// The picture of one placed bit: the atlas picture of its bit, edge code and skin. Making it settles the
// bit's edge, skin and (on its first display in the round) its top and bottom decorations against its
// room (TileLook), and makes it the bit's `visual`. Its display name is the bit's name, by which the field
// finds it in its layer.
class StrMapBit : public Pixmage, public IFieldChild {
 public:
  StrMapBit(MapBit& mb, const Room& room);
  // Built and entered as the bit's visual.
  static std::shared_ptr<StrMapBit> Make(MapBit& mb, const Room& room);
  // "b" + the picture key of TileLook.
  static std::string PictureName(const MapBit& mb);

  // The auto-tiler changed the bit's edge code.
  void Shake(OnS* ons) override;
  void Frame() override {}
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
