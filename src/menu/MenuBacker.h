#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// The full-screen backdrop under a menu page, in screen pixels: a sheet ("backer") of one colour and,
// above it, the band. Each part is drawn again only when its value changes; black counts as drawn, so a
// fresh backdrop of colour 0 shows the stage colour.
class MenuBacker : public DisplayContainer {
 public:
  static constexpr int BASIC_STROKER = 1;
  static constexpr uint32_t BAND_COLOUR = 0x991717;
  static constexpr double BAND_OPACITY = 0.5;

  MenuBacker();
  void Shake(uint32_t colour, int band_kind);

  uint32_t LastColour() const { return colour_; }
  int LastBand() const { return band_kind_; }
  SpritePtr Band() const { return band_; }

 private:
  uint32_t colour_ = 0;
  int band_kind_ = -1;
  SpritePtr band_;
};
