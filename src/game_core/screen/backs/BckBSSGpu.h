#pragma once
#include <memory>
#include <string>

#include "amap/IBackGpu.h"
#include "platform/display/DisplayObject.h"

class Room;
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

  // off_y: the view's vertical screen offset in field pixels (negative); room: the room it stands in (its
  // drift, back_speed, is taken up by maxY), which outlives it.
  BckBSSGpu(const std::string& name, double off_y, const Room* room);
  void Camera(double x, double y) override;
  void maxY(double y) override;

 private:
  const Room* room_ = nullptr;
  // Adds the named region of the background's picture, once a round.
  static void Cut(const std::string& base, const std::string& region, const std::string& rect);
  std::shared_ptr<TiledImage> Strip(const std::string& region, double* tile_width);
};
