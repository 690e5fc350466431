/*
 * Works in two passes over one skin picture: the "cut" list is copied into a local table of limbs
 * by name, then each element of "frames" is drawn by placing those limbs on an empty picture. The
 * results go into pics, keyed by unit name, skin number and frame label. The settings also
 * overwrite the unit's pivot and body size, and u.skins must already hold the index of this skin.
 */
#include "sys/floppy/MakeFromSkeleton.h"

#include <cmath>
#include <vector>
#include <pugixml.hpp>

#include "amap/Unit.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/NumText.h"

namespace {
double Num(const std::string& t) {
  double v = 0;
  // Text that does not parse, or that gives infinity or NaN, counts as 0.
  if (!NumText::Parse(t, &v) || !std::isfinite(v)) return 0;
  return v;
}
double Attr(const pugi::xml_node& n, const char* a) { return Num(n.attribute(a).value()); }
double Child(const pugi::xml_node& n, const char* c) { return Num(n.child(c).text().get()); }
// Limb rectangles and frame sizes are whole pixels, rounded from fractional data.
int WholePx(double v) {
  if (!(v > -1e7 && v < 1e7)) return 0;
  // Halves round up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
  return int(std::floor(v + 0.5));
}
constexpr long kMaxPixels = 1L << 20;  // one limb or one frame
constexpr int kMaxFrames = 512;
// The cosine of 90 degrees comes out near 6e-17 instead of 0; snapping gives quarter turns an
// exact matrix.
double Snap(double v) { return std::fabs(v) < 1e-9 ? 0 : (std::fabs(v - 1) < 1e-9 ? 1 : (std::fabs(v + 1) < 1e-9 ? -1 : v)); }
}  // namespace

MakeFromSkeleton::MakeFromSkeleton(Unit& u, const Picture& skin, const pugi::xml_node& skeleton, bool light) {
  pugi::xml_node set = skeleton.child("settings");
  bm_width = WholePx(Child(set, "bm_width"));
  bm_height = WholePx(Child(set, "bm_height"));
  u.pivot_x = Child(set, "pivot_x");
  u.pivot_y = Child(set, "pivot_y");
  // A size or pivot left at 0 here is filled in by UnitsBitmaps::PushSkin from the skin picture.
  u.width = WholePx(Child(set, "body_width"));
  u.height = WholePx(Child(set, "body_height"));
  const bool first = u.skins == 0;
  const std::string skin_key = u.name + "_" + std::to_string(u.skins);

  std::map<std::string, PicturePtr> limbs;
  for (pugi::xml_node part : skeleton.child("cut").children()) {
    if (part.type() != pugi::node_element) continue;
    std::string lname = part.attribute("name").value();
    int x = WholePx(Attr(part, "x")), y = WholePx(Attr(part, "y"));
    int w = WholePx(Attr(part, "width")), h = WholePx(Attr(part, "height"));
    if (w <= 0 || h <= 0 || long(w) * h > kMaxPixels) continue;
    auto p = std::make_shared<Picture>(w, h, 0);
    p->CopyPixels(skin, IntRect{x, y, w, h}, 0, 0, false);
    limbs[lname] = p;
    // Skin 0 alone adds body parts, or the list would grow again with each skin. Limbs of 2 pixels
    // or less on a side are no body parts but still appear in the frames.
    if (first && w > 2 && h > 2) {
      if (!u.body_parts) u.body_parts = std::make_shared<std::vector<UnitPart>>();
      ++u.total_body_parts;
      std::string key = u.name + "_prt_" + lname;
      u.body_parts->push_back(UnitPart{key, w, h});
      pics[key] = p->Clone();
    }
  }

  // Without a usable frame size no frame is drawn, yet the limbs have already given the body parts
  // and can still give the head.
  if (bm_width > 0 && bm_height > 0 && long(bm_width) * bm_height <= kMaxPixels) {
    int made = 0;
    for (pugi::xml_node frame : skeleton.child("frames").children()) {
      if (frame.type() != pugi::node_element) continue;
      std::string label = frame.attribute("label").value();
      if (light && label != "stand_00") continue;
      // Frames passed over by light are not counted, and at most 512 are drawn.
      if (++made > kMaxFrames) break;
      auto pic = std::make_shared<Picture>(bm_width, bm_height, 0);
      Canvas cv = Canvas::Of(*pic);
      for (pugi::xml_node l : frame.children()) {
        if (l.type() != pugi::node_element) continue;
        auto it = limbs.find(l.name());
        if (it == limbs.end()) continue;  // a limb the cut list lacks is left out
        double deg = Attr(l, "rotation");
        double c = Snap(std::cos(deg * M_PI / 180)), s = Snap(std::sin(deg * M_PI / 180));
        Matrix2 m;
        // At 90 degrees a, b, c and d become 0, 1, -1 and 0.
        m.a = c, m.b = s, m.c = -s, m.d = c;
        m.tx = Attr(l, "x"), m.ty = Attr(l, "y");
        cv.DrawAffine(*it->second, IntRect{0, 0, -1, -1}, m, ColorTransform{}, BlendMode::NORMAL);
      }
      pics[skin_key + "_" + label] = pic;
    }
  }

  if (u.type == "man") {
    auto head = limbs.find("head");
    if (head != limbs.end()) pics[skin_key + "_head"] = head->second->Clone();
  }
}
