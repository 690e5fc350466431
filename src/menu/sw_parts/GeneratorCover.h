#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// The generated maps' cover of one world: its picture with a badge; opened, the world's name and
// description and a button that starts a new map of it.
class GeneratorCover : public DisplayContainer {
 public:
  static constexpr int W = 91, H = 64;
  static constexpr int HOLDER_W = 89, HOLDER_H = 62;

  explicit GeneratorCover(const std::string& world);
  std::string world;
  PicturePtr Icon() const { return picture_; }
  void Build();
  void OnClick(const std::string& name);

  static std::string PicturePath(const std::string& world) { return "generator/" + world + "_cover.png"; }

 private:
  void Clear();
  PicturePtr picture_;
  SpritePtr holder_;
};
