#include "map_editor/gui/assets/ColorPicker.h"

#include <cmath>

#include "sys/Disk.h"
#include "sys/Sys.h"

bool ColorPicker::ColorAt(const Bitmap& shown, double sx, double sy, uint32_t* rgb) {
  if (!shown.picture) return false;
  const Point2 p = shown.GlobalToLocal({sx, sy});
  const int px = int(std::floor(p.x)), py = int(std::floor(p.y));
  if (!shown.picture->Contains(px, py)) return false;
  *rgb = shown.picture->GetPixel32(px, py) & 0xFFFFFFu;
  return true;
}

ColorPicker::ColorPicker(Function fn, double width, double height, const std::string& name) : onclick(std::move(fn)) {
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("textures/editor/" + name + ".png") : nullptr;
  if (!pic || pic->width < 1 || pic->height < 1) return;
  // A copy: the picture cache is emptied at every screen switch, the panel may outlive that.
  table = std::make_shared<Bitmap>(std::make_shared<Picture>(*pic));
  table->scale_x = width / pic->width;
  table->scale_y = height / pic->height;
  AddChild(table);
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    uint32_t rgb = 0;
    if (!onclick || !ColorAt(*table, e.stage_x, e.stage_y, &rgb)) return;
    auto keep = weak_from_this().lock();  // the function may rebuild the panel that holds the picker
    Function fn = onclick;
    fn(rgb);
  });
  On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    onclick = nullptr;
    Off(click_id_);
  });
}
