#include "sys/ReadPng.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
uint32_t BE32(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
         uint32_t(uint8_t(b[at + 3]));
}
}  // namespace

PicturePtr ReadPng::decodeImage(const std::string& bytes) {
  if (bytes.size() < 8 || BE32(bytes, 0) != 0x89504E47u || BE32(bytes, 4) != 0x0D0A1A0Au) return nullptr;
  struct Chunk {
    uint32_t type;
    size_t pos, len;
  };
  std::vector<Chunk> chunks;
  size_t at = 8;
  while (at + 8 <= bytes.size()) {
    uint32_t len = BE32(bytes, at), type = BE32(bytes, at + 4);
    if (uint64_t(at) + 8 + len > bytes.size()) return nullptr;
    chunks.push_back({type, at + 8, len});
    at += 8 + uint64_t(len) + 4;
    if (type == 0x49454E44u) break;
  }
  if (chunks.empty() || chunks[0].type != 0x49484452u || chunks[0].len != 13) return nullptr;
  const Chunk& h = chunks[0];
  uint32_t w = BE32(bytes, h.pos), ht = BE32(bytes, h.pos + 4);
  int depth = uint8_t(bytes[h.pos + 8]), ctype = uint8_t(bytes[h.pos + 9]);
  int comp = uint8_t(bytes[h.pos + 10]), filt = uint8_t(bytes[h.pos + 11]), inter = uint8_t(bytes[h.pos + 12]);
  if (w == 0 || ht == 0 || w > 16384 || ht > 16384 || comp != 0 || filt != 0 || inter > 1) return nullptr;
  if (depth != 8 || ctype != 6) return nullptr;
  std::string idat;
  for (size_t i = 1; i < chunks.size(); ++i) {
    if (chunks[i].type == 0x49484452u) return nullptr;
    if (chunks[i].type == 0x49444154u) idat.append(bytes, chunks[i].pos, chunks[i].len);
  }
  uint64_t row = uint64_t(w) * 4 + 1;
  std::vector<uint8_t> raw(row * ht);
  uLongf out_len = raw.size();
  int zr = uncompress(raw.data(), &out_len, reinterpret_cast<const Bytef*>(idat.data()), idat.size());
  if (zr != Z_OK && zr != Z_BUF_ERROR) return nullptr;
  auto pic = std::make_shared<Picture>(int(w), int(ht), 0xFFFFFFFFu);
  for (uint32_t y = 0; y < ht && (uint64_t(y) + 1) * row <= out_len; ++y) {
    uint8_t* r = &raw[y * row];
    uint8_t* prev = y ? &raw[(y - 1) * row] : nullptr;
    uint8_t f = r[0];
    if (f > 4) continue;
    for (uint64_t i = 1; i < row; ++i) {
      int a = i > 4 ? r[i - 4] : 0, b = prev ? prev[i] : 0, c = (prev && i > 4) ? prev[i - 4] : 0;
      int p = 0;
      switch (f) {
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) / 2; break;
        case 4: {
          int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
          p = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        default: break;
      }
      r[i] = uint8_t(r[i] + p);
    }
    for (uint32_t x = 0; x < w; ++x) {
      const uint8_t* s = &r[1 + x * 4];
      pic->pixels[size_t(y) * w + x] = (uint32_t(s[3]) << 24) | (uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2];
    }
  }
  return pic;
}
