/*
 * Builds three button states from one face and routes clicks to a stored function. Build measures
 * the face, picks its scale, takes a still picture of it, and puts the real face on the up plate
 * and copies of the still on the over and pressed plates. Clicks from the stage and from code meet
 * in Click(DisplayEvent&), which checks that the button is enabled, listening and has a function.
 * Leaving the stage ends listening for good, as only Build, run by the constructors, starts it.
 */
#include "menu/elements/butts/ButtonEdF.h"

#include <algorithm>
#include <cmath>

#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/FilledRect.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

namespace {
uint32_t Or(uint32_t colour, uint32_t fallback) { return colour == ButtonEdF::DEFAULT ? fallback : colour; }

// A still picture of the face at its own size, with where its bounds start.
struct Still {
  PicturePtr picture;
  double x = 0, y = 0;
};
Still StillOf(DisplayObject& face) {
  Rect2 b = face.LocalBounds();
  Still s{nullptr, b.x, b.y};
  int w = int(std::ceil(b.width)), h = int(std::ceil(b.height));
  // An empty or oversized face gives no picture; Plate then draws the bare plate.
  if (w < 1 || h < 1 || w > 4096 || h > 4096) return s;
  Matrix2 m;
  // Shifts the bounds to the picture's origin, so a face drawn around its centre is not cut off at
  // the left and top.
  m.tx = -b.x;
  m.ty = -b.y;
  s.picture = DrawToPicture(face, w, h, &m);
  return s;
}

// A plate with a copy of the still face at (x, y), scaled by k.
SpritePtr Plate(uint32_t colour, double pw, double ph, const Still& still, double x, double y, double k) {
  auto plate = std::make_shared<Sprite>();
  plate->AddChild(std::make_shared<FilledCornersRect>(colour, pw, ph));
  if (still.picture) {
    auto copy = std::make_shared<Bitmap>(still.picture);
    copy->scale_x = copy->scale_y = k;
    // Puts the visible corner, not the face's origin, at (x, y): the picture itself starts at that
    // corner, and still.x * k restores the offset the face had.
    copy->x = x + still.x * k;
    copy->y = y + still.y * k;
    plate->AddChild(copy);
  }
  return plate;
}
}  // namespace

DisplayObjectPtr ButtonEdF::TextFace(const std::string& text) {
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("gui/editor/" + text + ".png") : nullptr;
  if (pic && pic->width > 0) return std::make_shared<Bitmap>(pic);
  return RastTextField::Make(text);
}

ButtonEdF::ButtonEdF(const std::string& icon, Function fn, uint32_t up, uint32_t over, uint32_t pressed,
                     const std::string& real_name, int bw, int bh, bool enabled, bool show_but)
    : onClick(std::move(fn)), w(bw), h(bh), face(TextFace(icon)) {
  name = icon;
  Build(up, over, pressed, real_name, enabled, show_but);
}

ButtonEdF::ButtonEdF(const DisplayObjectPtr& icon, Function fn, uint32_t up, uint32_t over, uint32_t pressed,
                     const std::string& real_name, int bw, int bh, bool enabled, bool show_but)
    : onClick(std::move(fn)), w(bw), h(bh), face(icon ? icon : std::make_shared<Sprite>()) {
  Build(up, over, pressed, real_name, enabled, show_but);
}

void ButtonEdF::Build(uint32_t up, uint32_t over, uint32_t pressed, const std::string& real_name, bool enabled,
                      bool show_but) {
  up = Or(up, UP);
  over = Or(over, OVER);
  pressed = Or(pressed, PRESSED);
  face->scale_x = face->scale_y = 1;
  const Rect2 full = face->LocalBounds();
  show = show_but;
  if (full.width > w - 2 || full.height > h - 2) {
    // On a 16 x 16 button a 28 x 20 face gets 14 / 28 = 0.5, so it is drawn 14 x 10 at (1, 3).
    face_scale = (w - 2) / std::max(full.width, full.height);
  } else {
    face_scale = 1;
    // A face that fits is already at full size, so show mode is dropped whatever the caller asked
    // for.
    show = false;
  }
  const double fw = full.width * face_scale, fh = full.height * face_scale;
  const double fx = w / 2.0 - fw / 2, fy = h / 2.0 - fh / 2;
  // Taken before the face is scaled and placed, as the over plate in show mode needs it at full
  // size.
  const Still still = StillOf(*face);

  auto up_s = std::make_shared<Sprite>();
  up_s->AddChild(std::make_shared<FilledCornersRect>(up, w, h));
  face->scale_x = face->scale_y = face_scale;
  // Subtracting the scaled bounds start makes the visible part, not the origin, begin at fx.
  face->x = fx - full.x * face_scale;
  face->y = fy - full.y * face_scale;
  up_s->AddChild(face);

  SpritePtr over_s;
  if (show) {
    const double pw = full.width + 4, ph = full.height + 4;
    over_s = Plate(over, pw, ph, still, 2, 2, 1);
    // For a 28 wide face on a 16 wide button pw is 32, so the plate starts at x = -16.
    over_s->x = w - pw;  // its right edge on the button's, its top on the button's top
  } else {
    over_s = Plate(over, w, h, still, fx, fy, face_scale);
  }
  SpritePtr down_s = Plate(pressed, w, h, still, fx, fy, face_scale);
  SetStates(up_s, over_s, down_s, std::make_shared<FilledRect>(w, h, 0, 0));
  // Replaces the name the text constructor took from its icon; Click passes this name to the
  // function.
  if (!real_name.empty()) name = real_name;
  SetEnabled(enabled);

  listening_ = true;
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (e.target == this) Click(e);
  });
  over_id_ = On(EventType::MOUSE_OVER, [this](DisplayEvent& e) {
    // The enlarged face is not to be covered by the neighbours.
    if (e.target == this && show && Enabled() && Parent()) Parent()->SetChildIndex(this, Parent()->NumChildren() - 1);
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) StopListening();
  });
}

void ButtonEdF::StopListening() {
  listening_ = false;
  onClick = nullptr;
  Off(click_id_);
  Off(over_id_);
  Off(removed_id_);
}

void ButtonEdF::Click() {
  DisplayEvent e{EventType::CLICK};
  e.target = e.current_target = this;
  Click(e);
}

void ButtonEdF::Click(DisplayEvent&) {
  if (!Enabled() || !listening_ || !onClick) return;
  auto keep = weak_from_this().lock();  // the function may rebuild the row that holds the button
  // Called through a copy, because the function may take the button off the stage, and
  // StopListening then clears onClick in the middle of the call.
  Function fn = onClick;
  fn(name);
}

DisplayObject* ButtonEdF::HitTest(Point2 local) {
  if (Enabled()) return SimpleButton::HitTest(local);
  if (!visible || !touchable || !hit_area) return nullptr;
  // The hit area is tested directly, with the point first moved into its own coordinates.
  return hit_area->HitTest(hit_area->LocalMatrix().Inverted().Apply(local)) ? this : nullptr;
}
