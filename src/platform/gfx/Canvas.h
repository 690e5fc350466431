#pragma once
#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Picture.h"

// A view on 32-bit pixels 0xAARRGGBB (a Picture, or the headless renderer's surface) that the CPU draws
// into: pictures under an affine transform with nearest-neighbour sampling, a colour transform and a
// blend mode. Draw-to-picture, render textures and the renderer's own fallbacks all go through here, so
// the same pixels come out on every machine.
class Canvas {
 public:
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // pixels per row
  // An opaque target (the screen): the alpha and erase modes darken the colour, as on a display, instead
  // of lowering the alpha.
  bool opaque = false;

  Canvas() = default;
  Canvas(uint32_t* px, int w, int h, int stride_px) : pixels(px), width(w), height(h), stride(stride_px) {}
  static Canvas Of(Picture& pic) { return Canvas(pic.pixels.data(), pic.width, pic.height, pic.width); }

  // Draws `region` of src; `m` maps region coordinates (0,0 = the region's top-left) to canvas pixels. A
  // canvas pixel is covered when its centre falls inside the region.
  void DrawAffine(const Picture& src, IntRect region, const Matrix2& m, const ColorTransform& ct, BlendMode mode);

  // One source pixel onto one canvas pixel (both straight alpha).
  static uint32_t BlendPixel(uint32_t dst, uint32_t src, BlendMode mode);
  static bool IsIdentity(const ColorTransform& ct);
};
