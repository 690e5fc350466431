/*
 * Draws the strip as a picture with one pixel per page and stretches it, so a click's local x,
 * rounded down, is the page number. A click only reports; the owner calls GoToPage to move the
 * light.
 */
#include "menu/sw_parts/PixelBar.h"

#include <cmath>

PixelBar::PixelBar(OnClick on_click, int n, double w, double h) : pages(n < 1 ? 1 : n), on_click_(std::move(on_click)) {
  strip_ = std::make_shared<Bitmap>(std::make_shared<Picture>(pages, 1, 0xFF000000u | OFF));
  AddChild(strip_);
  // The page count is at least 1, so this never divides by zero. Five pages over 90 give 18 each.
  scale_x = w / pages;
  scale_y = h;
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (!on_click_) return;
    int page = PageAt(GlobalToLocal({e.stage_x, e.stage_y}).x);
    if (page < 0) return;
    auto keep = weak_from_this().lock();  // the callback may rebuild the panel that holds the strip
    // A copy, because leaving the stage during the call clears on_click_.
    OnClick fn = on_click_;
    fn(page);
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    Off(click_id_);
    Off(removed_id_);
    on_click_ = nullptr;
    if (strip_) strip_->SetPicture(nullptr);
  });
}

int PixelBar::PageAt(double local_x) const {
  int page = int(std::floor(local_x));
  return page >= 0 && page < pages ? page : -1;
}

void PixelBar::GoToPage(int page) {
  auto pic = std::make_shared<Picture>(pages, 1, 0xFF000000u | OFF);
  lit = page >= 0 && page < pages ? page : -1;
  if (lit >= 0) pic->SetPixel32(lit, 0, 0xFF000000u | LIT);
  if (strip_) strip_->SetPicture(pic);
}
