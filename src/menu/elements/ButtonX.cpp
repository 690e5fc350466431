/*
 * Copies the face into one picture, wraps it in three framed states and, when there is a function,
 * listens for hover, click and removal from the stage. Both constructors end in Build, which
 * settles size, scale and states before it adds a listener. A pointer click and the parameterless
 * Click meet in Click(DisplayEvent&), which makes the checks, plays the sound and calls the
 * function. Leaving the stage ends the listening, and only another Build would start it again.
 */
#include "menu/elements/ButtonX.h"

#include <memory>

#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/PixelFrameAndDo.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/SysServices.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

namespace {
bool HoldsText(const DisplayObject& o) {
  if (dynamic_cast<const RastTextField*>(&o)) return true;
  if (o.IsContainer())
    for (const auto& c : static_cast<const DisplayContainer&>(o).Children())
      if (HoldsText(*c)) return true;
  return false;
}
}  // namespace

void ButtonX::PlayMenuSound(const std::string& sound, double volume) {
  SysServices::services.menu_sound(sound, volume);
}

ButtonX::ButtonX(const std::string& nm, Function fn, int bw, int bh, const std::string& text, uint32_t up,
                 uint32_t over, uint32_t text_colour, uint32_t border) {
  auto field = RastTextField::Make(text, 0, 0, RastFontStyle("", text_colour));
  Build(nm, std::move(fn), bw, bh, field, up, over, border);
}

ButtonX::ButtonX(const std::string& nm, Function fn, int bw, int bh, const DisplayObjectPtr& face, uint32_t up,
                 uint32_t over, uint32_t, uint32_t border) {
  Build(nm, std::move(fn), bw, bh, face, up, over, border);
}

void ButtonX::Build(const std::string& nm, Function fn, int bw, int bh, const DisplayObjectPtr& face,
                    uint32_t up, uint32_t over, uint32_t border) {
  name = nm;
  function = std::move(fn);
  if (face) face_picture = BitmapDataFromDo(*face).picture;
  // The code below reads the picture's size and shares it among the states, so a single opaque
  // pixel stands in when there is no copy.
  if (!face_picture) face_picture = std::make_shared<Picture>(1, 1, 0xFF000000u | NO_FACE);
  // A size of 0 takes the face plus a pixel at each side: a face 20 wide gives a box 22 wide.
  w = bw == 0 ? face_picture->width + 2 : bw;
  h = bh == 0 ? face_picture->height + 2 : bh;
  // A text keeps a pixel of the face clear at both sides and stays inside the border; where our glyphs
  // are too big for the box it steps down in size (the copy stays whole, its bitmap is scaled). A box
  // sized by its face fits it as it is.
  text_face = face && HoldsText(*face);
  const int pw = face_picture->width, ph = face_picture->height;
  // A text in a 64 x 16 box gets 60 x 13 to fit in. Other faces keep scale 1 even when they are
  // larger than the box.
  face_scale = text_face ? TextFit::Size(pw, ph, bw == 0 ? pw : w - 4, bh == 0 ? ph : h - 3) : 1;
  // Each state needs a Bitmap of its own, as a display object has one parent; the picture behind
  // them is shared.
  auto face_of = [this] {
    auto b = std::make_shared<Bitmap>(face_picture);
    b->scale_x = b->scale_y = face_scale;
    return b;
  };
  auto up_s = std::make_shared<PixelFrameAndDo>(face_of(), w, h, up, border);
  auto over_s = std::make_shared<PixelFrameAndDo>(face_of(), w, h, over, 0);
  auto down_s = std::make_shared<PixelFrameAndDo>(face_of(), w - 2, h - 2, up, border, 1, 1);
  // The hit area keeps the full box, so the smaller pressed state does not shrink what the pointer
  // can hit.
  auto hit = std::make_shared<FilledRect>(w, h, 0, 0);
  SetStates(up_s, over_s, down_s, hit);
  if (!function) return;
  listening_ = true;
  over_id_ = On(EventType::MOUSE_OVER, [this](DisplayEvent& e) {
    if (e.target == this) PlayMenuSound("latch_click", 0.2);
  });
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (e.target == this) Click(e);
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) StopListening();
  });
}

void ButtonX::StopListening() {
  listening_ = false;
  Off(over_id_);
  Off(click_id_);
  Off(removed_id_);
}

void ButtonX::Click() {
  DisplayEvent e{EventType::CLICK};
  e.target = e.current_target = this;
  Click(e);
}

void ButtonX::Click(DisplayEvent&) {
  if (!Enabled() || !listening_ || !function) return;
  PlayMenuSound("latch_lock", 0.5);
  auto keep = weak_from_this().lock();  // the function may take the button off its page
  // A copy is called, so the running function survives if it replaces or clears the member.
  Function fn = function;
  fn(name);
}

DisplayObject* ButtonX::HitTest(Point2 local) {
  if (Enabled()) return SimpleButton::HitTest(local);
  if (!visible || !touchable) return nullptr;
  DisplayObject* area = hit_area ? hit_area.get() : up_state.get();
  if (!area) return nullptr;
  // The point is taken back through the area's own matrix first, because HitTest expects the
  // area's local coordinates.
  return area->HitTest(area->LocalMatrix().Inverted().Apply(local)) ? this : nullptr;
}
