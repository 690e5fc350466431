/*
 * Draws a picture onto a 32-bit canvas through an affine matrix. DrawAffine clips the region to
 * the picture and bounds its transformed corners, then takes one of two paths: a direct row walk
 * when the matrix only shifts by whole pixels, or an inverse mapping that finds the source pixel
 * under each canvas pixel. Samples go through the colour transform unless it is the identity, and
 * then mostly through BlendPixel, which chooses between Picture::Blend, the opaque formulas and a
 * coverage-weighted mix.
 */
#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
inline uint32_t Ch(uint32_t c, int shift) { return (c >> shift) & 255; }

// Colour of a mode drawn over an opaque background (integer forms that match the renderer's blitters for
// opaque sources: truncating divisions by 255).
inline uint32_t OverOpaque(uint32_t cb, uint32_t cs, uint32_t sa, BlendMode mode) {
  switch (mode) {
    // With cb 200, cs 255 and sa 128 the source adds 128, and the sum 328 is capped at 255 so it
    // cannot spill into the neighbouring channel when packed.
    case BlendMode::ADD: return std::min<uint32_t>(255, cb + cs * sa / 255);
    case BlendMode::MULTIPLY: return std::min<uint32_t>(255, (cs * cb) / 255 * sa / 255 + cb * (255 - sa) / 255);
    case BlendMode::SCREEN: return std::min<uint32_t>(255, cb + (cs * sa / 255) * (255 - cb) / 255);
    // Each term truncates on its own: cs and cb of 100 at sa 128 give 50 + 49 = 99. Rounding here
    // would break the match with the blitters.
    default: return cs * sa / 255 + (255 - sa) * cb / 255;
  }
}
}  // namespace

bool Canvas::IsIdentity(const ColorTransform& ct) {
  return ct.red_mult == 1 && ct.green_mult == 1 && ct.blue_mult == 1 && ct.alpha_mult == 1 && ct.red_offset == 0 &&
         ct.green_offset == 0 && ct.blue_offset == 0 && ct.alpha_offset == 0;
}

uint32_t Canvas::BlendPixel(uint32_t dst, uint32_t src, BlendMode mode) {
  uint32_t sa = src >> 24;
  uint32_t da = dst >> 24;
  switch (mode) {
    // These two modes change only coverage and keep the colour bits. With da 200 and sa 128, ALPHA
    // leaves 100 and ERASE leaves 99.
    case BlendMode::ALPHA: return (dst & 0xFFFFFF) | ((da * sa / 255) << 24);
    case BlendMode::ERASE: return (dst & 0xFFFFFF) | ((da * (255 - sa) / 255) << 24);
    case BlendMode::NORMAL:
      if (da == 255 && sa == 255) return src;
      // Picture::Blend handles a background that is not opaque; an opaque one under a translucent
      // source leaves the switch for the truncating formulas below.
      if (da != 255) return Picture::Blend(dst, src);
      break;
    default: break;
  }
  // This must follow the switch, because a source alpha of 0 has to clear the pixel in ALPHA mode.
  if (sa == 0) return dst;
  if (da == 255) {
    return Pack(255, OverOpaque(Ch(dst, 16), Ch(src, 16), sa, mode), OverOpaque(Ch(dst, 8), Ch(src, 8), sa, mode),
                OverOpaque(Ch(dst, 0), Ch(src, 0), sa, mode));
  }
  // Partly transparent background: the mode's colour where there is background, the plain source where
  // there is none, then weighted by the resulting coverage.
  uint32_t ao255 = sa * 255 + da * (255 - sa);  // out alpha * 255
  if (ao255 == 0) return 0;
  auto mix = [&](int shift) {
    uint32_t cb = Ch(dst, shift), cs = Ch(src, shift);
    uint32_t f = OverOpaque(cb, cs, sa, mode);
    // da * f + (255 - da) * sa * cs / 255, over ao
    uint64_t num = uint64_t(da) * f * 255 + uint64_t(255 - da) * sa * cs;
    // Half the divisor is added to round to nearest. ADD of 100 onto 100 with da 128 and sa 255
    // has f = 200 and gives 9766500 / 65025, so 150: about halfway between the plain source and
    // the full sum.
    return uint32_t(std::min<uint64_t>(255, (num + ao255 / 2) / ao255));
  };
  return Pack((ao255 + 127) / 255, mix(16), mix(8), mix(0));
}

void Canvas::DrawAffine(const Picture& src, IntRect region, const Matrix2& m, const ColorTransform& ct, BlendMode mode) {
  if (!pixels || width <= 0 || height <= 0) return;
  // A negative width selects the whole picture, whatever the other fields hold.
  if (region.width < 0) region = {0, 0, src.width, src.height};
  // keep the region inside the picture
  int rx0 = std::max(0, region.x), ry0 = std::max(0, region.y);
  int rx1 = std::min(src.width, region.x + region.width), ry1 = std::min(src.height, region.y + region.height);
  if (rx1 <= rx0 || ry1 <= ry0) return;
  double det = m.a * m.d - m.b * m.c;
  // A zero determinant flattens the region to a line or point and has no inverse to sample
  // through.
  if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
  // The unclipped size is kept because the matrix counts from the region's own top-left, even
  // where that lies outside the picture.
  double w = region.width, h = region.height;
  Point2 c[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({0, h}), m.Apply({w, h})};
  double minx = c[0].x, maxx = c[0].x, miny = c[0].y, maxy = c[0].y;
  for (auto& p : c) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  // Written as a negated "overlaps" test so that a NaN bound, which fails each comparison, also
  // ends the draw.
  if (!(maxx > 0 && maxy > 0 && minx < width && miny < height)) return;
  // clamp in doubles first: a huge or non-finite corner must not overflow the conversion
  auto lim = [](double v, int hi) { return std::isfinite(v) ? std::clamp(v, 0.0, double(hi)) : 0.0; };
  int x0 = int(std::floor(lim(minx, width))), x1 = int(std::ceil(lim(maxx, width)));
  int y0 = int(std::floor(lim(miny, height))), y1 = int(std::ceil(lim(maxy, height)));
  bool plain = IsIdentity(ct);
  // Unscaled at a whole-pixel position (most pictures): straight row walks.
  if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty) &&
      !(opaque && (mode == BlendMode::ALPHA || mode == BlendMode::ERASE))) {
    // With region.x 10 and tx 50, ox is 40, so canvas column 50 reads source column 10.
    int ox = int(m.tx) - region.x, oy = int(m.ty) - region.y;  // canvas = source + offset
    // Intersecting the canvas bounds with the shifted, clipped region removes the need for bounds
    // tests inside the loops.
    int cx0 = std::max({x0, rx0 + ox}), cx1 = std::min({x1, rx1 + ox});
    int cy0 = std::max({y0, ry0 + oy}), cy1 = std::min({y1, ry1 + oy});
    for (int y = cy0; y < cy1; ++y) {
      const uint32_t* srow = &src.pixels[size_t(y - oy) * src.width];
      uint32_t* row = pixels + size_t(y) * size_t(stride);
      if (plain && mode == BlendMode::NORMAL) {
        for (int x = cx0; x < cx1; ++x) {
          uint32_t sp = srow[x - ox];
          uint32_t a = sp >> 24;
          // Copying opaque pixels and skipping clear ones gives what BlendPixel would return in
          // NORMAL mode, without the call.
          if (a == 255) row[x] = sp;
          else if (a) row[x] = BlendPixel(row[x], sp, mode);
        }
      } else {
        for (int x = cx0; x < cx1; ++x) {
          uint32_t sp = srow[x - ox];
          if (!plain) sp = ct.Apply(sp);
          row[x] = BlendPixel(row[x], sp, mode);
        }
      }
    }
    return;
  }
  Matrix2 inv = m.Inverted();
  for (int y = y0; y < y1; ++y) {
    double py = y + 0.5;
    // Sampling starts at the pixel centre. At scale 2 with no shift, canvas column 3 maps to 3.5 /
    // 2 = 1.75, which is column 1 of the region.
    double u = inv.a * (x0 + 0.5) + inv.c * py + inv.tx;
    double v = inv.b * (x0 + 0.5) + inv.d * py + inv.ty;
    uint32_t* row = pixels + size_t(y) * size_t(stride);
    for (int x = x0; x < x1; ++x, u += inv.a, v += inv.b) {
      // Negatives must go before the int casts, which would truncate -0.5 to column 0 and smear
      // the edge. The loop header still advances u and v after a continue.
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      int sx = region.x + int(u), sy = region.y + int(v);
      if (sx < rx0 || sy < ry0 || sx >= rx1 || sy >= ry1) continue;
      uint32_t s = src.pixels[size_t(sy) * src.width + sx];
      if (!plain) s = ct.Apply(s);
      if (opaque && (mode == BlendMode::ALPHA || mode == BlendMode::ERASE)) {
        // Scales the colour and keeps the alpha byte: erasing with alpha 64 gives f = 191, so a
        // channel of 200 drops to 149.
        uint32_t f = mode == BlendMode::ALPHA ? (s >> 24) : 255 - (s >> 24), d = row[x];
        row[x] = (d & 0xFF000000u) | ((((d >> 16) & 255) * f / 255) << 16) | ((((d >> 8) & 255) * f / 255) << 8) |
                 ((d & 255) * f / 255);
        continue;
      }
      row[x] = BlendPixel(row[x], s, mode);
    }
  }
}
