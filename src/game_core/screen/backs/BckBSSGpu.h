#pragma once
#include <memory>
#include <string>

#include "amap/IBackGpu.h"
#include "platform/display/DisplayObject.h"

class TiledImage;

// A parallax background cut from one picture: a sky stretched over the view and two horizontally tiled
// strips that scroll at 0.2 (near) and 0.14 (far) of the camera's speed and sink as the camera rises.
// Its name is "$bbs_" + near + "_" + far + "_" + sky + "_" + tag, each rectangle "x-y-w-h".
class BckBSSGpu : public Sprite, public IBackGpu {
 public:
  std::shared_ptr<TiledImage> back_2, back_1;  // far and near strip
  double w_b1 = 0, w_b2 = 0;
  double ylevel = 0;
  double yoff = 0;
  double xspeed = 0;
  double xoff = 0;
  double off = 0;
  int drift = 0;  // the room's back_speed, taken up by maxY

  // off_y: the view's vertical screen offset in field pixels (negative); back_speed: the room's drift in
  // pixels a frame.
  BckBSSGpu(const std::string& name, double off_y, int back_speed);
  void Camera(double x, double y) override;
  void maxY(double y) override;

 private:
  // Adds the named region of the background's picture, once a round.
  static void Cut(const std::string& base, const std::string& region, const std::string& rect);
  std::shared_ptr<TiledImage> Strip(const std::string& region, double* tile_width);
};
