#include "platform/display/TiledImage.h"

#include <algorithm>
#include <cmath>

TiledImage::TiledImage(TexturePtr tex, double w, double h, IntRect r)
    : texture(std::move(tex)), region(r), area_width(w), area_height(h) {
  many_items_ = true;
}

Rect2 TiledImage::LocalBounds() const { return {0, 0, std::max(0.0, area_width), std::max(0.0, area_height)}; }

DisplayObject* TiledImage::HitTest(Point2 p) {
  if (!visible || !touchable) return nullptr;
  return LocalBounds().Contains(p.x, p.y) ? this : nullptr;
}

void TiledImage::GetDrawItems(std::vector<DrawItem>& out) {
  if (!texture || !texture->picture) return;
  IntRect r = region.width < 0 ? IntRect{0, 0, texture->width, texture->height} : region;
  int aw = int(std::floor(std::clamp(area_width, 0.0, 16384.0))), ah = int(std::floor(std::clamp(area_height, 0.0, 16384.0)));
  if (r.width <= 0 || r.height <= 0 || aw <= 0 || ah <= 0) return;
  // A tile so small against the area that it would take more than 65,536 pieces is not drawn: a frame
  // must not stall on it.
  if (double(aw) / r.width * double(ah) / r.height > 65536) return;
  auto wrap = [](double v, int m) {
    if (!std::isfinite(v)) return 0;
    long long f = (long long)std::floor(std::fmod(v, double(m)));
    return int(((f % m) + m) % m);
  };
  int fx = wrap(offset_x, r.width), fy = wrap(offset_y, r.height);
  // The first tile starts left of (or at) the origin so that the offset moves the fill right and down.
  int x_start = fx == 0 ? 0 : fx - r.width;
  int y_start = fy == 0 ? 0 : fy - r.height;
  for (int ty = y_start; ty < ah; ty += r.height) {
    int y0 = std::max(0, ty), y1 = std::min(ah, ty + r.height);
    for (int tx = x_start; tx < aw; tx += r.width) {
      int x0 = std::max(0, tx), x1 = std::min(aw, tx + r.width);
      DrawItem it;
      it.texture = texture.get();
      it.region = {r.x + (x0 - tx), r.y + (y0 - ty), x1 - x0, y1 - y0};
      it.offset_x = x0;
      it.offset_y = y0;
      it.smoothing = smoothing;
      out.push_back(it);
    }
  }
}
