#pragma once
#include <string>

#include "platform/gfx/Picture.h"

// Writes a picture as an 8-bit RGBA, non-interlaced PNG (the kind the system reads back).
class PngEncoder {
 public:
  // The file's bytes; "" for an empty picture. level: zlib level 0 to 9 (-1 default).
  static std::string Encode(const Picture& pic, int level = 6);
};
