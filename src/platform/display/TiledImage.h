#pragma once
#include "platform/display/DisplayObject.h"

// An area filled with copies of a texture region, repeated in both directions from a scroll offset
// (moving backgrounds, rain). The offset is taken in whole pixels.
class TiledImage : public DisplayObject {
 public:
  TiledImage(TexturePtr tex = nullptr, double w = 0, double h = 0, IntRect region = {0, 0, -1, -1});
  TexturePtr texture;
  IntRect region{0, 0, -1, -1};
  double area_width = 0, area_height = 0;
  double offset_x = 0, offset_y = 0;  // the fill moves by this much (positive: to the right and down)
  bool smoothing = false;
  Rect2 LocalBounds() const override;
  DisplayObject* HitTest(Point2 local) override;
  void GetDrawItems(std::vector<DrawItem>& out) override;
};
