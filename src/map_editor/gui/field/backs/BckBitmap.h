#pragma once
#include <string>

#include "amap/IBackGpu.h"
#include "platform/display/DisplayObject.h"

// The editor's plain background: the picture "textures/backgrounds/" + name + ".png" stretched over the
// view and fixed to it (Camera only places its top-left corner).
class BckBitmap : public Image, public IBackGpu {
 public:
  // width, height: the view in room pixels.
  BckBitmap(const std::string& name, double width, double height);
  void Camera(double x, double y) override;
  void maxY(double y) override {}
};
