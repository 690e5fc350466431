#pragma once
#include <string>

#include "platform/gfx/Picture.h"

// The system's own PNG decoder; only inflating the image data is left to zlib.
class ReadPng {
 public:
  // The whole file's bytes in; a picture of 0xAARRGGBB pixels, or nullptr.
  static PicturePtr decodeImage(const std::string& bytes);
};
