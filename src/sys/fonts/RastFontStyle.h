#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx/Picture.h"

// How a raster text looks: font, tint, line gap and spacing. The alignment codes are kept for callers;
// the layout itself always starts lines at the left and the first line at the top.
class RastFontStyle {
 public:
  static constexpr int FLUSH_LEFT = 0;
  static constexpr int FLUSH_RIGHT = 1;
  static constexpr int FLUSH_CENTER = 2;
  static constexpr int FLUSH_FILL = 3;
  static constexpr int vAlignTop = 0;
  static constexpr int vAlignBottom = 1;
  static constexpr int vAlignCenter = 2;

  // font "" means the default font at the moment of construction; colour 0xFFFFFF means no tint.
  explicit RastFontStyle(const std::string& font = "", uint32_t color = 0xFFFFFF);

  std::string font;
  int interligne = 2;
  int traking = 0;
  ColorTransform ctt;  // glyph pixels take the tint's colour, their alpha unchanged
  bool color_use = false;
  uint32_t color = 0xFFFFFF;
  int flush = FLUSH_LEFT;
  int verticalAlign = vAlignTop;
};
