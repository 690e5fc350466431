#include "sys/ReadPng.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gfx/Zlib.h"
#include "sys/Sys.h"

uint64_t ReadPng::max_pixels = uint64_t(1) << 26;
std::string ReadPng::last_error;

namespace {
constexpr uint32_t IHDR = 0x49484452u, IDAT = 0x49444154u, IEND = 0x49454E44u, PLTE = 0x504C5445u,
                   tRNS = 0x74524E53u;

inline uint32_t BE32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline uint32_t BE16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }

struct Header {
  uint32_t width = 0, height = 0;
  int depth = 0, ctype = 0, comp = 0, filter = 0, interlace = 0;
  int Channels() const {
    switch (ctype) {
      case 2: return 3;
      case 4: return 2;
      case 6: return 4;
      default: return 1;
    }
  }
  // Bits per pixel and bytes per complete pixel for the filters (at least 1).
  int Bits() const { return Channels() * depth; }
  int FilterBpp() const { return Bits() >= 8 ? Bits() / 8 : 1; }
  uint64_t RowBytes(uint64_t w) const { return (w * uint64_t(Bits()) + 7) / 8; }
};

bool ValidHeader(const Header& h) {
  if (h.width == 0 || h.height == 0) return false;
  bool depth_ok = false;
  switch (h.ctype) {
    case 0: depth_ok = h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8 || h.depth == 16; break;
    case 2:
    case 4:
    case 6: depth_ok = h.depth == 8 || h.depth == 16; break;
    case 3: depth_ok = h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8; break;
    default: return false;
  }
  return depth_ok && h.comp == 0 && h.filter == 0 && (h.interlace == 0 || h.interlace == 1);
}

// Adam7 passes: start x, start y, step x, step y.
constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

inline uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
}

// Byte-wise sum of four lanes without carries between them.
inline uint32_t AddBytes(uint32_t a, uint32_t b) {
  return ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
}

void SubRow(uint8_t* r, size_t n, size_t bpp) {
  if (bpp == 4) {
    uint32_t left;
    std::memcpy(&left, r, 4);
    for (size_t i = 4; i + 4 <= n; i += 4) {
      uint32_t v;
      std::memcpy(&v, r + i, 4);
      left = AddBytes(v, left);
      std::memcpy(r + i, &left, 4);
    }
    return;
  }
  for (size_t i = bpp; i < n; ++i) r[i] = uint8_t(r[i] + r[i - bpp]);
}

void UpRow(uint8_t* __restrict r, const uint8_t* __restrict prev, size_t n) {
  for (size_t i = 0; i < n; ++i) r[i] = uint8_t(r[i] + prev[i]);
}

// Reconstructs one filtered row in place. prev is the previous row of the same pass, or nullptr.
// Returns false for an unknown filter type (the row is left as it is).
bool Unfilter(int type, uint8_t* r, const uint8_t* prev, size_t n, size_t bpp) {
  switch (type) {
    case 0: return true;
    case 1:
      SubRow(r, n, bpp);
      return true;
    case 2:
      if (prev) UpRow(r, prev, n);
      return true;
    case 3:
      if (prev) {
        size_t i = 0;
        for (; i < bpp && i < n; ++i) r[i] = uint8_t(r[i] + (prev[i] >> 1));
        for (; i < n; ++i) r[i] = uint8_t(r[i] + ((unsigned(r[i - bpp]) + prev[i]) >> 1));
      } else {
        for (size_t i = bpp; i < n; ++i) r[i] = uint8_t(r[i] + (r[i - bpp] >> 1));
      }
      return true;
    case 4:
      if (prev) {
        size_t i = 0;
        for (; i < bpp && i < n; ++i) r[i] = uint8_t(r[i] + prev[i]);  // a = c = 0: the predictor is b
        if (bpp == 4) {
          // The common case, kept apart so the compiler can keep a and c in registers.
          int a0 = r[0], a1 = r[1], a2 = r[2], a3 = r[3];
          int c0 = prev[0], c1 = prev[1], c2 = prev[2], c3 = prev[3];
          for (; i + 3 < n; i += 4) {
            int b0 = prev[i], b1 = prev[i + 1], b2 = prev[i + 2], b3 = prev[i + 3];
            a0 = r[i] = uint8_t(r[i] + Paeth(a0, b0, c0));
            a1 = r[i + 1] = uint8_t(r[i + 1] + Paeth(a1, b1, c1));
            a2 = r[i + 2] = uint8_t(r[i + 2] + Paeth(a2, b2, c2));
            a3 = r[i + 3] = uint8_t(r[i + 3] + Paeth(a3, b3, c3));
            c0 = b0, c1 = b1, c2 = b2, c3 = b3;
          }
        }
        for (; i < n; ++i) r[i] = uint8_t(r[i] + Paeth(r[i - bpp], prev[i], prev[i - bpp]));
      } else {
        SubRow(r, n, bpp);  // without a previous row b = c = 0 and the predictor is a: the same as Sub
      }
      return true;
    default: return false;
  }
}

struct Palette {
  uint32_t argb[256];
};

// Sample i of a row of `depth`-bit samples.
inline uint32_t Sample(const uint8_t* row, uint64_t i, int depth) {
  switch (depth) {
    case 8: return row[i];
    case 16: return BE16(row + 2 * i);
    case 4: return (row[i >> 1] >> (4 - 4 * (i & 1))) & 0xF;
    case 2: return (row[i >> 2] >> (6 - 2 * (i & 3))) & 0x3;
    default: return (row[i >> 3] >> (7 - (i & 7))) & 0x1;
  }
}

struct Converter {
  Header h;
  Palette pal;
  bool has_key = false;
  uint32_t key[3] = {0, 0, 0};  // transparent colour of grey and RGB pictures, at full sample precision

  inline uint32_t Grey8(uint32_t v) const {
    switch (h.depth) {
      case 16: return v >> 8;
      case 8: return v;
      case 4: return v * 17;
      case 2: return v * 85;
      default: return v * 255;
    }
  }
  // Pixel i of a reconstructed row.
  inline uint32_t Pixel(const uint8_t* row, uint64_t i) const {
    switch (h.ctype) {
      case 6:
        if (h.depth == 8) {
          const uint8_t* s = row + 4 * i;
          return (uint32_t(s[3]) << 24) | (uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2];
        } else {
          const uint8_t* s = row + 8 * i;
          return (uint32_t(s[6]) << 24) | (uint32_t(s[0]) << 16) | (uint32_t(s[2]) << 8) | s[4];
        }
      case 2: {
        uint32_t r, g, b, a = 0xFF;
        if (h.depth == 8) {
          const uint8_t* s = row + 3 * i;
          r = s[0], g = s[1], b = s[2];
        } else {
          const uint8_t* s = row + 6 * i;
          r = BE16(s), g = BE16(s + 2), b = BE16(s + 4);
        }
        if (has_key && r == key[0] && g == key[1] && b == key[2]) a = 0;
        if (h.depth == 16) r >>= 8, g >>= 8, b >>= 8;
        return (a << 24) | (r << 16) | (g << 8) | b;
      }
      case 4: {
        uint32_t v, a;
        if (h.depth == 8) {
          v = row[2 * i], a = row[2 * i + 1];
        } else {
          v = row[4 * i], a = row[4 * i + 2];
        }
        return (a << 24) | (v << 16) | (v << 8) | v;
      }
      case 3: return pal.argb[Sample(row, i, h.depth)];
      default: {
        uint32_t s = Sample(row, i, h.depth);
        uint32_t a = (has_key && s == key[0]) ? 0 : 0xFF;
        uint32_t v = Grey8(s);
        return (a << 24) | (v << 16) | (v << 8) | v;
      }
    }
  }
};

// Bytes R G B A to pixels 0xAARRGGBB: a little-endian load gives 0xAABBGGRR, then R and B swap.
void RgbaToArgb(const uint8_t* __restrict in, uint32_t* __restrict out, size_t n) {
  if constexpr (std::endian::native != std::endian::little) {
    for (size_t x = 0; x < n; ++x, in += 4)
      out[x] = (uint32_t(in[3]) << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
    return;
  }
  for (size_t x = 0; x < n; ++x) {
    uint32_t v;
    std::memcpy(&v, in + 4 * x, 4);
    out[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
  }
}

PicturePtr Fail(const std::string& why) {
  ReadPng::last_error = why;
  Sys::ErrorCatcher(SysError::Make(why, "PngError"), "Cant decode PNG: ", "ReadPng");
  return nullptr;
}
}  // namespace

PicturePtr ReadPng::decodeImage(const std::string& bytes) {
  return decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

PicturePtr ReadPng::decodeImage(const uint8_t* data, size_t size) {
  last_error.clear();
  if (!data || size < 8 || BE32(data) != 0x89504E47u || BE32(data + 4) != 0x0D0A1A0Au) return Fail("no PNG signature");

  // Chunk walk: every announced length is checked against the bytes that are left.
  struct Chunk {
    uint32_t type;
    const uint8_t* data;
    uint32_t len;
  };
  std::vector<Chunk> chunks;
  uint64_t at = 8;
  while (at < size) {
    if (size - at < 8) return Fail("file ends inside a chunk header");
    uint32_t len = BE32(data + at), type = BE32(data + at + 4);
    if (uint64_t(len) > size - at - 8) return Fail("file ends inside a chunk");
    chunks.push_back({type, data + at + 8, len});
    at += 8 + uint64_t(len) + 4;  // a missing CRC at the very end is tolerated (CRCs are not checked)
    if (type == IEND) break;
  }

  if (chunks.empty() || chunks[0].type != IHDR) return Fail("IHDR is not the first chunk");
  if (chunks[0].len != 13) return Fail("IHDR length is not 13");
  Converter cv;
  Header& h = cv.h;
  const uint8_t* hd = chunks[0].data;
  h.width = BE32(hd);
  h.height = BE32(hd + 4);
  h.depth = hd[8], h.ctype = hd[9], h.comp = hd[10], h.filter = hd[11], h.interlace = hd[12];
  if (!ValidHeader(h)) return Fail("bad IHDR values");
  if (h.width > MAX_SIDE || h.height > MAX_SIDE || uint64_t(h.width) * h.height > max_pixels)
    return Fail("picture too large: " + std::to_string(h.width) + "x" + std::to_string(h.height));

  std::vector<Zlib::Piece> idat;
  for (auto& p : cv.pal.argb) p = 0xFF000000u;  // indices past the palette show opaque black
  const Chunk* plte = nullptr;
  const Chunk* trns = nullptr;
  for (size_t i = 1; i < chunks.size(); ++i) {
    const Chunk& c = chunks[i];
    if (c.type == IHDR) return Fail("second IHDR");
    if (c.type == IDAT) {
      if (c.len) idat.push_back({c.data, c.len});
    } else if (c.type == PLTE && !plte) {
      plte = &c;
    } else if (c.type == tRNS && !trns) {
      trns = &c;
    }
  }
  if (idat.empty()) return Fail("no image data");
  if (h.ctype == 3 && plte) {
    uint32_t n = plte->len / 3 > 256 ? 256 : plte->len / 3;
    for (uint32_t k = 0; k < n; ++k) {
      const uint8_t* e = plte->data + 3 * k;
      cv.pal.argb[k] = 0xFF000000u | (uint32_t(e[0]) << 16) | (uint32_t(e[1]) << 8) | e[2];
    }
    if (trns) {
      uint32_t m = trns->len > n ? n : trns->len;
      for (uint32_t k = 0; k < m; ++k) cv.pal.argb[k] = (cv.pal.argb[k] & 0xFFFFFFu) | (uint32_t(trns->data[k]) << 24);
    }
  } else if (h.ctype == 0 && trns && trns->len >= 2) {
    cv.has_key = true;
    cv.key[0] = BE16(trns->data) & ((h.depth == 16) ? 0xFFFFu : ((1u << h.depth) - 1));
  } else if (h.ctype == 2 && trns && trns->len >= 6) {
    cv.has_key = true;
    uint32_t mask = h.depth == 16 ? 0xFFFFu : 0xFFu;
    for (int k = 0; k < 3; ++k) cv.key[k] = BE16(trns->data + 2 * k) & mask;
  }

  // The exact number of filtered bytes the header allows (every pass of an interlaced picture).
  struct Pass {
    uint32_t x0, y0, dx, dy, w, hgt;
    uint64_t row;  // bytes of one row, filter byte included
  };
  std::vector<Pass> passes;
  if (h.interlace == 0) {
    passes.push_back({0, 0, 1, 1, h.width, h.height, h.RowBytes(h.width) + 1});
  } else {
    for (const auto& p : kPass) {
      uint32_t pw = h.width > uint32_t(p[0]) ? (h.width - p[0] + p[2] - 1) / p[2] : 0;
      uint32_t ph = h.height > uint32_t(p[1]) ? (h.height - p[1] + p[3] - 1) / p[3] : 0;
      if (pw && ph) passes.push_back({uint32_t(p[0]), uint32_t(p[1]), uint32_t(p[2]), uint32_t(p[3]), pw, ph,
                                      h.RowBytes(pw) + 1});
    }
  }
  PicturePtr pic;
  try {
    pic = std::make_shared<Picture>(int(h.width), int(h.height), 0xFFFFFFFFu);
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  }

  // Rows are inflated a block at a time into one small buffer and reconstructed in place; the last row
  // of a block is kept as the previous row of the next one. Nothing beyond what the header allows is
  // ever inflated.
  uint32_t* px = pic->pixels.data();
  const size_t bpp = size_t(h.FilterBpp());
  const bool rgba8 = h.ctype == 6 && h.depth == 8;
  size_t longest = 0;
  for (const Pass& p : passes) longest = std::max<size_t>(longest, size_t(p.row));
  const size_t block_rows = std::max<size_t>(1, (size_t(1) << 18) / longest);
  std::vector<uint8_t> buf(block_rows * longest), saved(longest);
  Zlib::Inflater inf(std::move(idat));
  bool short_data = false;
  for (const Pass& p : passes) {
    if (short_data) break;
    const size_t row = size_t(p.row), n = row - 1;
    const uint32_t pw = p.w, dx = p.dx;
    const uint8_t* prev = nullptr;
    for (uint32_t y = 0; y < p.hgt && !short_data;) {
      size_t k = std::min<size_t>(block_rows, p.hgt - y);
      size_t got = inf.Read(buf.data(), k * row);
      size_t full = got / row;
      if (full < k) short_data = true;  // rows the data do not reach stay white
      for (size_t j = 0; j < full; ++j, ++y) {
        uint8_t* r = buf.data() + j * row + 1;
        if (Unfilter(r[-1], r, prev, n, bpp)) {
          uint32_t* out = px + size_t(p.y0 + y * p.dy) * h.width + p.x0;
          if (dx == 1 && rgba8) {
            RgbaToArgb(r, out, pw);
          } else {
            for (uint32_t x = 0; x < pw; ++x) out[size_t(x) * dx] = cv.Pixel(r, x);
          }
        }
        prev = r;
      }
      if (full > 0 && y < p.hgt) {
        std::memcpy(saved.data(), prev, n);
        prev = saved.data();
      }
    }
  }
  Zlib::Result end = inf.State();
  if (end == Zlib::Result::MORE) end = inf.Finish(size_t(1) << 16);  // extra data are not read beyond this
  if (end == Zlib::Result::CORRUPT) return Fail("image data do not inflate");
  if (end == Zlib::Result::TRUNCATED) return Fail("image data are cut short");
  return pic;
}
