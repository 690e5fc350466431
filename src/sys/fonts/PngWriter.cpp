/*
 * Builds the bytes of a PNG file in a string. Encode turns the pixels into scanlines, wraps these
 * as a zlib stream of stored blocks closed by an Adler-32 sum, and puts that stream into the IDAT
 * chunk between IHDR and IEND. Chunk frames each body with its length and a CRC, and numbers wider
 * than a byte go through Be32, since PNG and the zlib trailer are big-endian.
 */
#include "sys/fonts/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
uint32_t Crc(const std::string& data, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Starting from all ones and inverting at the end is part of the PNG CRC; readers reject a chunk
  // without either step.
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < data.size(); ++i) c = table[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& s, uint32_t v) {
  for (int k = 3; k >= 0; --k) s += char((v >> (8 * k)) & 0xFF);
}

void Chunk(std::string& out, const char* tag, const std::string& body) {
  Be32(out, uint32_t(body.size()));
  // The CRC covers the tag and the body but not the length, so the start is taken after the length
  // is written.
  size_t start = out.size();
  out += tag;
  out += body;
  Be32(out, Crc(out, start));
}
}  // namespace

std::string PngWriter::Encode(const Picture& pic) {
  // PNG allows no zero dimension, so an empty picture is written as 1 x 1.
  int w = pic.width > 0 ? pic.width : 1;
  int h = pic.height > 0 ? pic.height : 1;
  std::string raw;
  raw.reserve(size_t(h) * (size_t(w) * 4 + 1));
  for (int y = 0; y < h; ++y) {
    // Filter type 0 leads each row, meaning the bytes follow unfiltered; it is the + 1 in the
    // reserve.
    raw += '\0';
    for (int x = 0; x < w; ++x) {
      uint32_t c = pic.GetPixel32(x, y);
      raw += char((c >> 16) & 0xFF);
      raw += char((c >> 8) & 0xFF);
      raw += char(c & 0xFF);
      raw += char((c >> 24) & 0xFF);
    }
  }
  std::string z;
  z += char(0x78);
  z += char(0x01);
  size_t pos = 0;
  do {
    // A stored block has a 16-bit length. A 200 x 200 picture gives 200 * 801 = 160200 raw bytes,
    // so blocks of 65535, 65535 and 29130, the third marked as last.
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z += char(last ? 1 : 0);
    z += char(n & 0xFF);
    z += char((n >> 8) & 0xFF);
    // Deflate wants the length again as its complement, low byte first, unlike the big-endian
    // fields around it.
    z += char(~n & 0xFF);
    z += char((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    // Reducing at each byte keeps both sums below 65521, so b fits the upper half of the trailer.
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Be32(ihdr, uint32_t(w));
  Be32(ihdr, uint32_t(h));
  // Bit depth 8 and colour type 6 (RGBA), then zeros for compression, filter and interlace method.
  ihdr += char(8);
  ihdr += char(6);
  ihdr += std::string(3, '\0');
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", "");
  return out;
}
