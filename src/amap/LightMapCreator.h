#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "amap/Light.h"
#include "amap/MapPoint.h"
#include "platform/display/DisplayObject.h"
#include "platform/gfx/Picture.h"

class Room;

// Draws the light map of a room for one view on the CPU: the ambient colour, then every nearby light's
// 64-pixel shape (scaled, turned, faded) added in screen blend. The field multiplies the field by it.
class LightMapCreator {
 public:
  static constexpr int safe_padding = 160;

  // The player's light_quality setting, the current rooms of the round and of the editor, the editor's
  // light icons and the round's speed multiplier come through MapServices.

  // The light shapes of one drawing, in drawing order.
  std::vector<LightPtr> scene;
  MapRect active_rec;
  double qlt = 1;
  Matrix2 sm;
  MapRect screen_rec;
  // Every gradient runs over a 64 x 64 box centred on the shape's origin.
  static constexpr double grad_half = 32;

  LightMapCreator(int width, int height);

  TexturePtr TtlColor(uint32_t colour) const;
  // The game picture of the view whose top-left corner is (x, y), in one texture reused frame after frame.
  TexturePtr GetInGameTexture(double x, double y);
  PicturePtr GetTexture(double x, double y, bool game);
  // The same drawing for a given room.
  PicturePtr Draw(double x, double y, const Room& room, bool game);

  // Adds one light's shape in screen blend onto an opaque picture; the shape stands at its position
  // minus (ox, oy), everything scaled by k.
  static void DrawLight(Picture& pic, Light& l, double ox, double oy, double k);

 private:
  int width_;
  int height_;
  TexturePtr game_tex_;
  bool InActive(double x, double y) const;
};
