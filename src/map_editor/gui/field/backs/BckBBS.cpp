#include "map_editor/gui/field/backs/BckBBS.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "map_editor/gui/field/PictureTextures.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(s);
  while (std::getline(in, piece, sep)) out.push_back(piece);
  return out;
}
}  // namespace

bool BckBBS::ReadRect(const std::string& text, IntRect* out) {
  std::vector<std::string> n = Split(text, '-');
  if (n.size() != 4) return false;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    if (n[size_t(i)].empty() || n[size_t(i)].size() > 6) return false;
    for (char c : n[size_t(i)])
      if (c < '0' || c > '9') return false;
    v[i] = std::stoi(n[size_t(i)]);
  }
  *out = IntRect{v[0], v[1], v[2], v[3]};
  return true;
}

BckBBS::BckBBS(const std::string& name, double width, double height) {
  touchable = false;
  PicturePtr whole = Sys::disk ? Sys::disk->OpenPicture("textures/backgrounds/" + name + ".png") : nullptr;
  TexturePtr tex = PictureTextures::Of(whole);
  if (!tex) return;
  std::vector<std::string> parts = Split(name, '_');
  // A piece of the picture, kept inside it; none for a rectangle that cannot be read or is empty.
  auto piece = [&](size_t i, IntRect* r) {
    if (parts.size() <= i || !ReadRect(parts[i], r)) {
      Sys::Out("Background rectangle not readable in " + name, "BckBBS");
      return false;
    }
    r->x = std::min(r->x, whole->width);
    r->y = std::min(r->y, whole->height);
    r->width = std::min(r->width, whole->width - r->x);
    r->height = std::min(r->height, whole->height - r->y);
    return r->width > 0 && r->height > 0;
  };
  IntRect r;
  if (piece(3, &r)) {
    auto sky = std::make_shared<Image>(tex, r);
    sky->scale_x = width / r.width;
    sky->scale_y = height / r.height;
    AddChild(sky);
  }
  for (size_t i : {2u, 1u}) {
    if (!piece(i, &r)) continue;
    const int copies = int(std::ceil(width / r.width));
    const double top = std::trunc(height - r.height);
    for (int c = 0; c < copies; ++c) {
      auto strip = std::make_shared<Image>(tex, r);
      strip->x = double(c) * r.width;
      strip->y = top;
      AddChild(strip);
    }
  }
}

void BckBBS::Camera(double cx, double cy) {
  x = cx;
  y = cy;
}
