/*
 * Copies rectangles out of a skin picture, one for each usable child element of the pattern, into
 * pics. The keys join the unit's name, its current skin number and the lower-cased element name,
 * so u.skins must be set before.
 */
#include "sys/floppy/MakeFromPattern.h"

#include <cmath>
#include <pugixml.hpp>

#include "amap/Unit.h"
#include "sys/Disk.h"

namespace {
int Whole(const pugi::xml_attribute& a) {
  double v = a.as_double(0);
  // The negated test also catches NaN, which fails both comparisons, and keeps the cast to int
  // within range.
  if (!(v > -1e7 && v < 1e7)) return 0;
  return int(v);
}
}  // namespace

MakeFromPattern::MakeFromPattern(Unit& u, const Picture& skin, const pugi::xml_node& pattern) {
  const std::string skin_key = u.name + "_" + std::to_string(u.skins);
  for (pugi::xml_node part : pattern.children()) {
    if (part.type() != pugi::node_element) continue;
    int x = Whole(part.attribute("x")), y = Whole(part.attribute("y"));
    int w = Whole(part.attribute("w")), h = Whole(part.attribute("h"));
    // A part outside any sane size is no part.
    if (w <= 0 || h <= 0 || long(w) * h > (1L << 22)) continue;
    auto p = std::make_shared<Picture>(w, h, 0);
    p->CopyPixels(skin, IntRect{x, y, w, h}, 0, 0, false);
    std::string pname = Disk::Lower(part.name());
    if (pname == "main") {
      // Only a size still at 0 is filled, so the first "main" part decides it for later skins.
      if (u.width == 0) u.width = w;
      if (u.height == 0) u.height = h;
      pics[skin_key] = p;
    } else {
      pics[skin_key + "_" + pname] = p;
    }
  }
}
