#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

// An image of the GPU layer showing one picture of the global atlas by name, always drawn without
// smoothing. It only references the shared atlas texture.
class Pixmage : public Image {
 public:
  int id = 0;  // a free tag for callers

  explicit Pixmage(const std::string& texture_name, double pivot_x = 0, double pivot_y = 0);
  // Shows another picture: the name alone for a negative frame, else the name and the frame ("00" to
  // "09", then plainly). An unknown name keeps the former picture.
  void SwitchTexture(const std::string& name, int frame = -1);
  // Atlas pictures whose names start with the prefix.
  static int GetFramesCount(const std::string& prefix);
  static std::string FrameName(const std::string& name, int frame);

 private:
  bool Show(const std::string& key);
};
