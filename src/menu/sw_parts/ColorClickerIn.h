#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"

// The skin palette of the hero set-up page: a click reports the 32-bit colour of the palette pixel under
// the pointer (alpha in the top byte). Touch and mouse only; off the stage it lets go of its callback.
class ColorClickerIn : public DisplayContainer {
 public:
  static constexpr const char* PALETTE = "gui/assets/skinpal.png";
  static constexpr double W = 104, H = 42;
  using OnClick = std::function<void(uint32_t colour)>;

  explicit ColorClickerIn(OnClick onclick);
  OnClick onc;
  PicturePtr picture;
  // The colour at a point of the picture's own pixels; 0 outside it.
  uint32_t ColourAt(double px, double py) const;

 private:
  std::shared_ptr<Bitmap> bitmap_;
  int click_id_ = 0, removed_id_ = 0;
};
