#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"

// A small colour table in a panel: the picture "textures/editor/" + table + ".png" of the application
// folder scaled to width x height. Every click hands the colour of the picture pixel under the pointer
// (0xRRGGBB, alpha ignored) to the function; the picker stays. Off the stage it drops the function. A
// missing picture shows nothing and hands nothing.
class ColorPicker : public Sprite {
 public:
  using Function = std::function<void(uint32_t)>;
  ColorPicker(Function onclick, double width, double height, const std::string& table);

  Function onclick;
  std::shared_ptr<Bitmap> table;

  // The colour of a picture under a stage point, read in the picture's own (unscaled) coordinates: each
  // picture pixel covers the area its scaling gives it. False when the point is off the picture.
  static bool ColorAt(const Bitmap& shown, double stage_x, double stage_y, uint32_t* rgb);

 private:
  int click_id_ = 0;
};
