/*
 * Encodes a picture as PNG bytes in memory. Each row is reordered to RGBA, tried with five filters
 * and appended to one buffer behind its filter number; the buffer is then deflated as a whole and
 * wrapped in checksummed chunks. The previous unfiltered row is carried from one pass to the next,
 * because three of the filters predict from it.
 */
#include "platform/gfx/PngEncoder.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gfx/Zlib.h"

namespace {
// PNG integers are big-endian, so the high byte goes first.
void Put32(std::string& out, uint32_t v) {
  out.push_back(char(v >> 24));
  out.push_back(char(v >> 16));
  out.push_back(char(v >> 8));
  out.push_back(char(v));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, uint32_t(data.size()));
  // Marks the position after the length, because the checksum covers the type and data but not the
  // length field.
  size_t start = out.size();
  out.append(type, 4);
  out += data;
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + start), uInt(out.size() - start));
  Put32(out, uint32_t(crc));
}

inline uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // Ties must resolve in the order a, b, c, since a decoder repeats this choice to undo the
  // filter. For a 50, b 60, c 40 the estimate is 70 and b is nearest.
  return uint8_t((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
}
}  // namespace

std::string PngEncoder::Encode(const Picture& pic, int level) {
  // The size check keeps the row reads below inside the pixel vector.
  if (pic.Empty() || pic.pixels.size() < size_t(pic.width) * size_t(pic.height)) return {};
  const size_t w = size_t(pic.width), h = size_t(pic.height), row = w * 4;
  // Each row gets the filter with the smallest sum of absolute values (the usual heuristic).
  std::vector<uint8_t> cur(row), prev(row, 0), trial(row), best(row);
  std::string filtered;
  filtered.reserve((row + 1) * h);
  for (size_t y = 0; y < h; ++y) {
    const uint32_t* src = &pic.pixels[y * w];
    for (size_t x = 0; x < w; ++x) {
      uint32_t c = src[x];
      cur[4 * x] = uint8_t(c >> 16);
      cur[4 * x + 1] = uint8_t(c >> 8);
      cur[4 * x + 2] = uint8_t(c);
      cur[4 * x + 3] = uint8_t(c >> 24);
    }
    uint64_t best_sum = UINT64_MAX;
    int best_type = 0;
    const uint8_t* c = cur.data();
    const uint8_t* b = prev.data();  // zeros for the first row
    for (int f = 0; f < 5; ++f) {
      uint8_t* t = trial.data();
      switch (f) {
        case 0: std::memcpy(t, c, row); break;
        case 1:
          // The left neighbour is 4 bytes back, one whole pixel, and counts as 0 for the first
          // pixel. Differences wrap modulo 256: 5 - 250 is stored as 11.
          for (size_t i = 0; i < row; ++i) t[i] = uint8_t(c[i] - (i >= 4 ? c[i - 4] : 0));
          break;
        case 2:
          for (size_t i = 0; i < row; ++i) t[i] = uint8_t(c[i] - b[i]);
          break;
        case 3:
          for (size_t i = 0; i < row; ++i) t[i] = uint8_t(c[i] - (((i >= 4 ? c[i - 4] : 0) + b[i]) >> 1));
          break;
        default:
          // With no pixel to the left, the Paeth predictor reduces to the byte above.
          for (size_t i = 0; i < 4 && i < row; ++i) t[i] = uint8_t(c[i] - b[i]);
          for (size_t i = 4; i < row; ++i) t[i] = uint8_t(c[i] - Paeth(c[i - 4], b[i], b[i - 4]));
      }
      uint64_t sum = 0;
      // Bytes count as signed distances from zero, so 250 costs 6.
      for (size_t i = 0; i < row; ++i) sum += t[i] < 128 ? t[i] : 256 - t[i];
      // Swapping avoids a copy, as trial is wholly rewritten for the next filter. The strict
      // comparison keeps the lower filter number on a tie.
      if (sum < best_sum) best_sum = sum, best_type = f, best.swap(trial);
    }
    filtered.push_back(char(best_type));
    filtered.append(reinterpret_cast<const char*>(best.data()), row);
    // Filters predict from unfiltered bytes, so cur is kept here, not best.
    prev.swap(cur);
  }
  std::string z = Zlib::Deflate(reinterpret_cast<const uint8_t*>(filtered.data()), filtered.size(), level);
  if (z.empty()) return {};

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  Put32(ihdr, uint32_t(w));
  Put32(ihdr, uint32_t(h));
  // The explicit length is needed because a plain C string would end at the first zero byte.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  Chunk(out, "IHDR", ihdr);
  // Long data are split into IDAT chunks of at most 1 MB, as readers expect moderate chunk sizes.
  constexpr size_t kIdat = size_t(1) << 20;
  // Readers join the IDAT data into one zlib stream, so a cut may fall anywhere; 2.5 MB makes
  // three chunks.
  for (size_t at = 0; at < z.size(); at += kIdat) Chunk(out, "IDAT", z.substr(at, kIdat));
  Chunk(out, "IEND", "");
  return out;
}
