#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class MapBit;
class Room;
class StrMapBit;

// Bakes the decorative bits of a room (the field's) into one render texture at room set-up: every bit of
// the layers under the units (0 to 2) whose definition is not solid. Baked bits get no physics body of
// their own (`f_me` false), so the screen scope never draws them a second time. Only pictures below
// 2048 by 2048 pixels are baked. A one-shot job: the constructor does the whole work.
class FieldBacker {
 public:
  static constexpr int MAX_SIDE = 2048;
  // The layers baked: those under the units, so the picture's place at the bottom of layer 0 keeps every
  // layer's order and nothing of a front layer is drawn behind a unit.
  static constexpr int LAST_LAYER = 2;

  SpritePtr keep;
  std::shared_ptr<StrMapBit> x_do, y_do;
  std::shared_ptr<RenderTexture> atlas;  // none when nothing was baked
  double min_x = 0, min_y = 0;

  explicit FieldBacker(const Room& room);
  // Whether a placed bit goes into the bake: a bit that has a body of its own is drawn by the scope.
  static bool ChekForDraw(const MapBit& mb);

 private:
  void place(MapBit& mb, const Room& room);
  void BakeTexture();
  void FakeBits(MapBit& mb);
};
