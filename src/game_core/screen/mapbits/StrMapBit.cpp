/*
 * Makes the picture of a placed bit and puts it where its physics body is or, without one, at its
 * tile.
 */
#include "game_core/screen/mapbits/StrMapBit.h"

#include "amap/MapBit.h"
#include "amap/TileLook.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

std::string StrMapBit::PictureName(const MapBit& mb) { return "b" + TileLook::PictureKey(mb); }

// The bit is settled, then decorated, before its picture is named, because the name depends on the
// results.
StrMapBit::StrMapBit(MapBit& mb, const Room& room)
    : Pixmage(PictureName(TileLook::Decorate(TileLook::Settle(mb, RoundRandom::Num), room, RoundRandom::Num))) {
  name = mb.name;
  static const Bit none;
  const Bit& b = mb.bit ? *mb.bit : none;
  pivot_x = b.pivot_x;
  pivot_y = b.pivot_y;
  scale_x = scale_y = mb.scale;
  if (mb.f_body) {
    PhysVec p = mb.f_body->Position();
    x = p.x;
    y = p.y;
    rotation = mb.f_body->Angle();
  } else {
    // Tiles are 16 units wide: tile 3 with pivot 8 and no offset gives 56.
    x = mb.x * 16 + b.pivot_x + b.off_x;
    y = mb.y * 16 + b.pivot_y + b.off_y;
    rotation = mb.rotation;
  }
  mb.first_add = false;
}

std::shared_ptr<StrMapBit> StrMapBit::Make(MapBit& mb, const Room& room) {
  auto p = std::make_shared<StrMapBit>(mb, room);
  mb.visual = p;
  return p;
}

// Swaps the texture only; place and turn stay.
void StrMapBit::Shake(OnS* ons) {
  auto* mb = dynamic_cast<MapBit*>(ons);
  if (mb && mb->bit) SwitchTexture(PictureName(*mb));
}
