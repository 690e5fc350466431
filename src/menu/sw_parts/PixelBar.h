#pragma once
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"

// The page strip of the shop panels: one pixel per page, stretched to w x h menu pixels, with the current
// page lit. A pointer click reports the page under the pointer; the virtual cursor does not work it (no
// public Click). Once off the stage it lets go of its picture and callback and is not used again.
class PixelBar : public DisplayContainer {
 public:
  static constexpr uint32_t OFF = 0x3D0300;
  static constexpr uint32_t LIT = 0xFFD400;
  using OnClick = std::function<void(int page)>;

  PixelBar(OnClick on_click, int pages, double w, double h);

  int pages = 0;
  int lit = -1;  // the page lit, -1 none

  // Lights that page alone (a page outside the strip lights none); the picture is made anew.
  void GoToPage(int page);
  // The page at a point of the strip's own space (one unit a page), or -1 outside it.
  int PageAt(double local_x) const;
  std::shared_ptr<Bitmap> Strip() const { return strip_; }

 private:
  OnClick on_click_;
  std::shared_ptr<Bitmap> strip_;
  int click_id_ = 0, removed_id_ = 0;
};
