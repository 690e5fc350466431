#pragma once
#include "platform/display/Clip.h"

struct Fx;

// An effect clip: the frames of one effect kind ("f" + name + "_01" ...) played once on the engine's
// animation clock at its own rate times the round's speed; when it reaches its last frame the field
// takes it off its layer.
class IFxMc : public Clip {
 public:
  double fps_basic = 10;

  IFxMc(const Fx& fx, double x, double y, double rotation = 0, double scale = 1);
};
