#pragma once
#include <string>

#include "amap/IBackGpu.h"
#include "sys/Pixmage.h"

// A plain background: the atlas picture "bcg" + name stretched over the view, standing still on screen.
class BckPixmage : public Pixmage, public IBackGpu {
 public:
  explicit BckPixmage(const std::string& name);
  void Camera(double x, double y) override;
  void maxY(double) override {}
};
