#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Colour multipliers and offsets applied per channel: c' = c * mult + offset, clamped to 0..255.
struct ColorTransform {
  double red_mult = 1, green_mult = 1, blue_mult = 1, alpha_mult = 1;
  double red_offset = 0, green_offset = 0, blue_offset = 0, alpha_offset = 0;
  uint32_t Apply(uint32_t argb) const;
  static ColorTransform Tint(uint32_t rgb);  // keeps alpha, replaces colour by rgb scaled by the pixel's own
};

// A CPU picture of 32-bit pixels 0xAARRGGBB, alpha not premultiplied. Everything the system composes on
// the CPU (pictures from files, glyphs, hero pictures, the light map, draw-to-picture) is one of these,
// so the same pixels come out everywhere.
class Picture {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // row-major, width * height

  Picture() = default;
  Picture(int w, int h, uint32_t fill = 0);

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t GetPixel32(int x, int y) const { return Contains(x, y) ? pixels[size_t(y) * width + x] : 0; }
  void SetPixel32(int x, int y, uint32_t c) {
    if (Contains(x, y)) pixels[size_t(y) * width + x] = c;
  }
  void FillRect(IntRect r, uint32_t c);
  // Copies a rectangle of src to (dx, dy). With merge_alpha the source is drawn over (source-over);
  // without it the pixels are replaced. Clipped on both pictures.
  void CopyPixels(const Picture& src, IntRect src_rect, int dx, int dy, bool merge_alpha = false);
  // Source-over of the whole src at (dx, dy), with an optional colour transform and opacity.
  void Draw(const Picture& src, int dx, int dy, const ColorTransform* ct = nullptr, double alpha = 1.0);
  void ApplyColorTransform(IntRect r, const ColorTransform& ct);
  std::shared_ptr<Picture> Clone() const { return std::make_shared<Picture>(*this); }
  // Nearest-neighbour copy scaled by whole factors; flips when a factor is negative.
  Picture Scaled(int fx, int fy) const;

  // Straight-alpha source-over of one pixel.
  static uint32_t Blend(uint32_t dst, uint32_t src);
};

using PicturePtr = std::shared_ptr<Picture>;
