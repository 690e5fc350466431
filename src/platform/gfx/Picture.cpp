/*
 * Fills, copies, recolours and scales pictures held as straight-alpha pixels. Blend is the shared
 * source-over step: Draw calls it for each visible pixel, and CopyPixels does so when merging
 * alpha. CopyPixels clips its rectangle once before the loops, while Draw tests each row and
 * column against the destination.
 */
#include "platform/gfx/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
inline int Clamp255(double v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); }
}  // namespace

uint32_t ColorTransform::Apply(uint32_t c) const {
  // Channels are clamped before packing, so an overflow such as 200 * 1.5 = 300 becomes 255
  // instead of carrying into the next channel. Fractions are cut off, not rounded.
  int a = Clamp255(((c >> 24) & 255) * alpha_mult + alpha_offset);
  int r = Clamp255(((c >> 16) & 255) * red_mult + red_offset);
  int g = Clamp255(((c >> 8) & 255) * green_mult + green_offset);
  int b = Clamp255((c & 255) * blue_mult + blue_offset);
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

ColorTransform ColorTransform::Tint(uint32_t rgb) {
  ColorTransform t;
  // A tint red of 128 gives a multiplier of about 0.502, so a pixel red of 200 becomes 100.
  t.red_mult = ((rgb >> 16) & 255) / 255.0;
  t.green_mult = ((rgb >> 8) & 255) / 255.0;
  t.blue_mult = (rgb & 255) / 255.0;
  return t;
}

Picture::Picture(int w, int h, uint32_t fill)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(size_t(width) * size_t(height), fill) {}

void Picture::FillRect(IntRect r, uint32_t c) {
  int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  int x1 = std::min(width, r.x + r.width), y1 = std::min(height, r.y + r.height);
  for (int y = y0; y < y1; ++y) std::fill(pixels.begin() + size_t(y) * width + x0, pixels.begin() + size_t(y) * width + x1, c);
}

uint32_t Picture::Blend(uint32_t dst, uint32_t src) {
  uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  uint32_t da = dst >> 24;
  // out_a = sa + da * (1 - sa), colours weighted by their own alphas.
  uint32_t da_eff = da * (255 - sa);  // scaled by 255
  // Working at 255 times the scale delays rounding to the final divisions. With both alphas 128
  // this is 32640 + 16256 = 48896, giving alpha 192; red 255 over red 0 becomes 170.
  uint32_t oa255 = sa * 255 + da_eff;  // out alpha * 255
  if (oa255 == 0) return 0;
  auto ch = [&](int shift) {
    uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    return (s * sa * 255 + d * da_eff + oa255 / 2) / oa255;
  };
  uint32_t oa = (oa255 + 127) / 255;
  return (oa << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void Picture::CopyPixels(const Picture& src, IntRect sr, int dx, int dy, bool merge_alpha) {
  // clip the source rectangle to the source
  if (sr.x < 0) { dx -= sr.x; sr.width += sr.x; sr.x = 0; }
  // Cutting rows off the top moves the target down by the same amount: sr.y of -3 adds 3 to dy and
  // takes 3 from the height. The source is clipped first because that changes the position the
  // destination clip tests.
  if (sr.y < 0) { dy -= sr.y; sr.height += sr.y; sr.y = 0; }
  sr.width = std::min(sr.width, src.width - sr.x);
  sr.height = std::min(sr.height, src.height - sr.y);
  // clip to the destination
  if (dx < 0) { sr.x -= dx; sr.width += dx; dx = 0; }
  if (dy < 0) { sr.y -= dy; sr.height += dy; dy = 0; }
  sr.width = std::min(sr.width, width - dx);
  sr.height = std::min(sr.height, height - dy);
  // The clips can leave a negative size when the rectangles miss each other, so this must come
  // before any row address is formed.
  if (sr.width <= 0 || sr.height <= 0) return;
  for (int y = 0; y < sr.height; ++y) {
    const uint32_t* s = &src.pixels[size_t(sr.y + y) * src.width + sr.x];
    uint32_t* d = &pixels[size_t(dy + y) * width + dx];
    if (merge_alpha) {
      for (int x = 0; x < sr.width; ++x) d[x] = Blend(d[x], s[x]);
    } else {
      std::copy(s, s + sr.width, d);
    }
  }
}

void Picture::Draw(const Picture& src, int dx, int dy, const ColorTransform* ct, double alpha) {
  for (int y = 0; y < src.height; ++y) {
    int ty = dy + y;
    if (ty < 0 || ty >= height) continue;
    for (int x = 0; x < src.width; ++x) {
      int tx = dx + x;
      if (tx < 0 || tx >= width) continue;
      uint32_t c = src.pixels[size_t(y) * src.width + x];
      if (ct) c = ct->Apply(c);
      // Opacity applies after the colour transform and touches only the alpha byte, since colours
      // are not premultiplied: 255 at 0.5 rounds to 128.
      if (alpha < 1.0) c = (c & 0xFFFFFF) | (uint32_t(Clamp255(std::floor((c >> 24) * alpha + 0.5))) << 24);
      uint32_t& d = pixels[size_t(ty) * width + tx];
      d = Blend(d, c);
    }
  }
}

void Picture::ApplyColorTransform(IntRect r, const ColorTransform& ct) {
  // A rectangle outside the picture gives an end no greater than its start, and the loops do
  // nothing.
  int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  int x1 = std::min(width, r.x + r.width), y1 = std::min(height, r.y + r.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) pixels[size_t(y) * width + x] = ct.Apply(pixels[size_t(y) * width + x]);
}

Picture Picture::Scaled(int fx, int fy) const {
  int ax = std::abs(fx), ay = std::abs(fy);
  if (ax == 0 || ay == 0) return Picture();
  Picture out(width * ax, height * ay);
  for (int y = 0; y < out.height; ++y) {
    // Each source row repeats ay times. With height 3 and fy -2, output row 0 reads source row 2
    // and output row 5 reads row 0.
    int sy = y / ay;
    if (fy < 0) sy = height - 1 - sy;
    for (int x = 0; x < out.width; ++x) {
      int sx = x / ax;
      if (fx < 0) sx = width - 1 - sx;
      out.pixels[size_t(y) * out.width + x] = pixels[size_t(sy) * width + sx];
    }
  }
  return out;
}
