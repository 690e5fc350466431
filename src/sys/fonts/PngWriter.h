#pragma once
#include <string>

#include "platform/gfx/Picture.h"

// Encodes a picture as a 32-bit RGBA PNG with stored (uncompressed) deflate blocks: small glyph sheets
// need no compressor, and any PNG reader takes them.
class PngWriter {
 public:
  static std::string Encode(const Picture& pic);
};
