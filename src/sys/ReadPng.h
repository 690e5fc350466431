#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gfx/Picture.h"

// The system's own PNG decoder; only inflating the image data is left to the platform (zlib).
// Every colour type and bit depth of the PNG standard is decoded, interlaced or not, into 0xAARRGGBB
// pixels (not premultiplied; 16-bit samples keep their high byte). Any file, however damaged, gives a
// picture or nullptr: sizes are checked before anything is allocated and every read is bounds-checked.
class ReadPng {
 public:
  static constexpr uint32_t MAX_SIDE = 16384;
  // The most pixels one picture may have (64 M pixels, 256 MB of picture); a setting so that the fuzz
  // target can keep its memory small.
  static uint64_t max_pixels;

  // The whole file's bytes in; a picture, or nullptr (the reason goes to ErrorCatcher).
  static PicturePtr decodeImage(const std::string& bytes);
  static PicturePtr decodeImage(const uint8_t* data, size_t size);

  // The reason of the last nullptr ("" after a picture).
  static std::string last_error;
};
