#pragma once
#include <string>

// One effect kind: a short animation baked into frames "f" + name + "_" + frame number in the atlas.
struct Fx {
  double fps = 25;
  double pivot_x = 0;
  double pivot_y = 0;
  bool rotateble = false;
  bool free_rotation = true;
  bool have_pic = false;
  std::string name;
  int id = -1;
  double add_scale = 0;
  double add_fps = 10;
  int frames = 0;  // number of baked frames
};
