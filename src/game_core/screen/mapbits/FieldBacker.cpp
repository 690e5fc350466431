/*
 * Turns the decorative bits of a room into a single texture. The constructor gathers a picture for
 * each fitting bit under one sprite, checks the total size, then marks the bits as baked and draws
 * the sprite. The working sprite and corner pictures are dropped at the end, leaving the texture
 * and its offset.
 */
#include "game_core/screen/mapbits/FieldBacker.h"

#include <cmath>
#include <vector>

#include "amap/Map.h"
#include "amap/MapBit.h"
#include "game_core/screen/mapbits/StrMapBit.h"

bool FieldBacker::ChekForDraw(const MapBit& mb) {
  return mb.bit && !mb.bit->solid && mb.z >= 0 && mb.z <= LAST_LAYER && mb.z != Map::LAYER_LOGIC && !mb.f_body;
}

FieldBacker::FieldBacker(const Room& room) {
  keep = std::make_shared<Sprite>();
  std::vector<MapBitPtr> baked;
  Map::ForEachMapBitInField(
      [&](const MapBitPtr& mb) {
        if (mb && ChekForDraw(*mb)) {
          place(*mb, room);
          baked.push_back(mb);
        }
      },
      room.field);
  // Measured before a bit is marked, so a room that is too large keeps its bits as they were. A
  // side of exactly 2048 already fails.
  Rect2 b = keep->LocalBounds();
  if (keep->NumChildren() > 0 && b.width < MAX_SIDE && b.height < MAX_SIDE) {
    for (const MapBitPtr& mb : baked) FakeBits(*mb);
    BakeTexture();
  }
  x_do.reset();
  y_do.reset();
  keep.reset();
}

void FieldBacker::place(MapBit& mb, const Room& room) {
  auto pic = StrMapBit::Make(mb, room);
  if (!x_do || pic->x < x_do->x) x_do = pic;
  if (!y_do || pic->y < y_do->y) y_do = pic;
  keep->AddChild(pic);
}

void FieldBacker::FakeBits(MapBit& mb) { mb.f_me = false; }

void FieldBacker::BakeTexture() {
  min_y = y_do->y - y_do->pivot_y;
  min_x = x_do->x - x_do->pivot_x;
  auto wrapper = std::make_shared<Sprite>();
  keep->x = -min_x;
  keep->y = -min_y;
  wrapper->AddChild(keep);
  Rect2 wb = wrapper->LocalBounds();
  // Measured from the wrapper's origin: x 3 and width 60.5 give 64 pixels.
  int w = std::max(1, int(std::ceil(wb.x + wb.width))), h = std::max(1, int(std::ceil(wb.y + wb.height)));
  atlas = RenderTexture::Create(w, h);
  atlas->Draw(*wrapper);
  // The pictures stay their bits' visuals, shown nowhere.
  wrapper->RemoveChildren();
  keep->RemoveChildren();
}
