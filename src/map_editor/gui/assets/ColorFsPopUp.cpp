/*
 * Stretches a colour table over the pop-up's content area and turns a click on it into the colour
 * of one picture pixel.
 */
#include "map_editor/gui/assets/ColorFsPopUp.h"

#include <cmath>

#include "sys/Disk.h"
#include "sys/Sys.h"

std::shared_ptr<ColorFsPopUp> ColorFsPopUp::Make(Function onclick, const std::string& table) {
  return FullScreenPopUp::Make<ColorFsPopUp>(std::move(onclick), table);
}

ColorFsPopUp::ColorFsPopUp(Function fn, const std::string& t)
    : FullScreenPopUp("ed_color_pick"), onclick(std::move(fn)), table(t) {}

uint32_t ColorFsPopUp::ColourAt(const Picture& p, double x, double y) {
  // Fractions are cut downwards, so x = 12.8 reads column 12; the mask turns 0xFF336699 into
  // 0x336699.
  return p.GetPixel32(int(std::floor(x)), int(std::floor(y))) & 0xFFFFFF;
}

void ColorFsPopUp::FillKeep() {
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("textures/editor/" + table + ".png") : nullptr;
  if (!pic || pic->Empty()) return;
  picture = std::make_shared<Bitmap>(pic);
  picture->scale_x = double(w) / pic->width;
  picture->scale_y = double(h) / pic->height;
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  picture->On(EventType::CLICK, [weak, pic](DisplayEvent& e) {
    auto self = std::static_pointer_cast<ColorFsPopUp>(weak.lock());
    if (!self) return;
    const uint32_t colour = ColourAt(*pic, e.local_x, e.local_y);
    // The function is copied and the pop-up removed before the call, so the function may open
    // another pop-up without this one beneath it.
    Function fn = self->onclick;
    self->RemoveFromParent();
    if (fn) fn(colour);
  });
  keeper->AddChild(picture);
}
