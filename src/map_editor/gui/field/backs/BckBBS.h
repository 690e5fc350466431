#pragma once
#include <array>
#include <string>

#include "amap/IBackGpu.h"
#include "platform/display/DisplayObject.h"

// The editor's layered background "$bbs_r1_r2_r3_tag" (each rectangle "x-y-w-h" of the background's
// picture): r3 stretched over the view, then r2 and over it r1 repeated side by side from the view's left
// edge, standing on its bottom edge. It stays fixed to the view: Camera only places its top-left corner.
class BckBBS : public Sprite, public IBackGpu {
 public:
  // width, height: the view in room pixels.
  BckBBS(const std::string& name, double width, double height);
  void Camera(double x, double y) override;
  void maxY(double y) override {}
  // A rectangle "x-y-w-h" of whole numbers; false when the text is not one.
  static bool ReadRect(const std::string& text, IntRect* out);
  // The name's three pieces r1, r2, r3 kept inside a picture of w x h; an empty rectangle for a piece
  // that cannot be read or lies outside.
  static std::array<IntRect, 3> Pieces(const std::string& name, int w, int h);
};
