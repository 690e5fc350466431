#include "game_core/screen/mapbits/StrMapBit.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "game_core/GrubwickTheGame.h"
#include "platform/physics/PhysBody.h"
#include "sys/GuiRandom.h"

namespace {
int RoundOf(double v) { return int(std::floor(v + 0.5)); }

int TagAt(int x, int y) {
  const GrubwickTheGame* g = Game::g;
  return g && g->map && g->map->room ? g->map->GetTag(x, y) : 0;
}

// Settles the edge, skin and decorations before the picture is chosen.
MapBit& Settle(MapBit& mb) {
  if (!mb.bit) return mb;
  const Bit& b = *mb.bit;
  if (mb.edge == -1 && b.edge_type == 0) mb.edge = 15;
  if (mb.skin < 0) mb.skin = mb.edge == 15 && b.skins > 0 ? RoundOf(GuiRandom::Num() * b.skins) : 0;
  if (mb.first_add) {
    int cx = int(mb.x), cy = int(mb.y);
    if (b.tops > 0 && mb.top < 0 && TagAt(cx, cy - 1) == 0) mb.top = RoundOf(GuiRandom::Num() * (b.tops - 1));
    if (b.bottoms > 0 && mb.bottom < 0 && TagAt(cx, cy + 1) == 0)
      mb.bottom = RoundOf(GuiRandom::Num() * (b.bottoms - 1));
  }
  return mb;
}
}  // namespace

std::string StrMapBit::PictureName(const MapBit& mb) {
  int id = mb.bit ? mb.bit->id : 0;
  // An auto-tiled bit that the tiler leaves alone (turned or scaled) has no edge code: it shows its
  // fully joined picture, as it looks in the editor, rather than nothing.
  int edge = mb.edge < 0 ? 15 : mb.edge;
  return "b" + std::to_string(id) + "_" + std::to_string(edge) + "_" + std::to_string(mb.edge == 15 ? mb.skin : 0);
}

StrMapBit::StrMapBit(MapBit& mb) : Pixmage(PictureName(Settle(mb))) {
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
    x = mb.x * 16 + b.pivot_x + b.off_x;
    y = mb.y * 16 + b.pivot_y + b.off_y;
    rotation = mb.rotation;
  }
  mb.first_add = false;
}

std::shared_ptr<StrMapBit> StrMapBit::Make(MapBit& mb) {
  auto p = std::make_shared<StrMapBit>(mb);
  mb.visual = p;
  return p;
}

void StrMapBit::Shake(OnS* ons) {
  auto* mb = dynamic_cast<MapBit*>(ons);
  if (mb && mb->bit) SwitchTexture(PictureName(*mb));
}
