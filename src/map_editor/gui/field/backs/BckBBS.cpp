/*
 * Builds a layered background out of one picture whose name carries the rectangles to cut. The
 * constructor has Pieces split the name and clip each rectangle to the picture, with ReadRect
 * parsing the numbers, and then lays the pieces out as images sharing one texture. A piece that
 * comes back empty is passed over, so the others still appear.
 */
#include "map_editor/gui/field/backs/BckBBS.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "map_editor/gui/field/PictureTextures.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "platform/text/Pieces.h"

bool BckBBS::ReadRect(const std::string& text, IntRect* out) {
  std::vector<std::string> n = Pieces::Read(text, '-');
  if (n.size() != 4) return false;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    // At most six digits keeps std::stoi within range. "0-0-256-128" is accepted; an empty number
    // or any character but a digit is refused.
    if (n[size_t(i)].empty() || n[size_t(i)].size() > 6) return false;
    for (char c : n[size_t(i)])
      if (c < '0' || c > '9') return false;
    v[i] = std::stoi(n[size_t(i)]);
  }
  *out = IntRect{v[0], v[1], v[2], v[3]};
  return true;
}

std::array<IntRect, 3> BckBBS::Pieces(const std::string& name, int w, int h) {
  std::array<IntRect, 3> out{};
  std::vector<std::string> parts = Pieces::Read(name, '_');
  for (size_t i = 0; i < 3; ++i) {
    IntRect r;
    // parts[0] is the prefix before the first underscore, so piece i is read from parts[i + 1].
    if (parts.size() <= i + 1 || !ReadRect(parts[i + 1], &r)) continue;
    // The corner is clipped first because the size limits depend on it. In a picture 512 wide, x =
    // 500 with width 64 is cut to 12, while x = 600 becomes 512, leaves no width and stays empty.
    r.x = std::min(r.x, w);
    r.y = std::min(r.y, h);
    r.width = std::min(r.width, w - r.x);
    r.height = std::min(r.height, h - r.y);
    if (r.width > 0 && r.height > 0) out[i] = r;
  }
  return out;
}

BckBBS::BckBBS(const std::string& name, double width, double height) {
  touchable = false;
  PicturePtr whole = Sys::disk ? Sys::disk->OpenPicture("textures/backgrounds/" + name + ".png") : nullptr;
  TexturePtr tex = PictureTextures::Of(whole);
  // Past this point `whole` is not null, since no picture gives no texture.
  if (!tex) return;
  const std::array<IntRect, 3> r = Pieces(name, whole->width, whole->height);
  if (r[0].width == 0 || r[1].width == 0 || r[2].width == 0) Sys::Out("Background rectangle not readable in " + name, "BckBBS");
  // The sky (r3) over the view, then r2 and over it r1 side by side on the view's bottom edge.
  if (r[2].width > 0) {
    auto sky = std::make_shared<Image>(tex, r[2]);
    sky->scale_x = width / r[2].width;
    sky->scale_y = height / r[2].height;
    AddChild(sky);
  }
  for (int i : {1, 0}) {
    const IntRect& piece = r[size_t(i)];
    if (piece.width <= 0) continue;
    // Rounded up to cover the whole width: a view of 1000 and a piece of 300 need 4 copies, the
    // last running 200 past the edge.
    const int copies = int(std::ceil(width / piece.width));
    // A piece taller than the view gets a negative top and keeps its foot on the bottom edge.
    const double top = std::trunc(height - piece.height);
    for (int c = 0; c < copies; ++c) {
      auto strip = std::make_shared<Image>(tex, piece);
      strip->x = double(c) * piece.width;
      strip->y = top;
      AddChild(strip);
    }
  }
}

void BckBBS::Camera(double cx, double cy) {
  x = cx;
  y = cy;
}
