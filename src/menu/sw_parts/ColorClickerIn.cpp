/*
 * Shows the palette picture stretched to a fixed size and turns a click back into the picture
 * pixel under it, whose colour goes to the callback. Without the file, a one-pixel picture stands
 * in, so the later code needs no null test.
 */
#include "menu/sw_parts/ColorClickerIn.h"

#include <cmath>

#include "sys/Disk.h"
#include "sys/Sys.h"

ColorClickerIn::ColorClickerIn(OnClick onclick) : onc(std::move(onclick)) {
  picture = Sys::disk ? Sys::disk->OpenPng(Sys::disk->folder_app + PALETTE) : nullptr;
  if (!picture) {
    Sys::Out(std::string("No skin palette ") + PALETTE, "ColorClickerIn");
    picture = std::make_shared<Picture>(1, 1, 0);
  }
  bitmap_ = std::make_shared<Bitmap>(picture);
  bitmap_->scale_x = W / picture->width;
  bitmap_->scale_y = H / picture->height;
  AddChild(bitmap_);
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (!onc) return;
    Point2 p = bitmap_->GlobalToLocal({e.stage_x, e.stage_y});
    // Floor matters at the edge: a plain cast would turn -0.5 into 0 and count it as inside.
    if (!picture->Contains(int(std::floor(p.x)), int(std::floor(p.y)))) return;
    auto keep = weak_from_this().lock();
    // The copy lets the callback finish even if it takes the palette off the stage, which clears
    // onc.
    OnClick fn = onc;
    fn(ColourAt(p.x, p.y));
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    Off(click_id_);
    Off(removed_id_);
    onc = nullptr;
  });
}

uint32_t ColorClickerIn::ColourAt(double px, double py) const {
  return picture->GetPixel32(int(std::floor(px)), int(std::floor(py)));
}
