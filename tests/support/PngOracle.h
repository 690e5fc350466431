/*
 * Encodes and decodes PNG data in memory through libpng, so that another codec's results can be
 * compared with it. Writing goes from an ImageInfo and packed rows through Write, which builds the
 * row pointers, to WriteRaw, which makes the libpng calls. Read brings every colour type to four
 * bytes a pixel before filling a Picture, while ReadRgba keeps the rows as libpng delivers them.
 * Both decoders pull their input through a Reader cursor. A libpng error jumps back to the setjmp
 * of the running function, which frees what it holds and reports failure.
 */
#pragma once
// libpng as an oracle for the system's own PNG codec (tests and benchmarks only).
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

namespace png_oracle {

// What Write needs to know about the file besides its rows. The palette and transparency fields
// are passed on whenever they are filled, whatever color_type says, so they must suit it.
struct ImageInfo {
  int width = 1, height = 1;
  int color_type = PNG_COLOR_TYPE_RGBA;
  int depth = 8;
  bool interlace = false;
  std::vector<png_color> palette;    // colour type 3
  std::vector<uint8_t> trans_alpha;  // colour type 3: tRNS alphas
  bool has_trans_color = false;      // colour types 0 and 2
  png_color_16 trans_color{};
  int filters = PNG_ALL_FILTERS;
  int level = 6;
};

// Samples per pixel. Grey and palette images take the default, as both store a single value per
// pixel.
inline int Channels(int ct) {
  switch (ct) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
  }
}
// Rounds up to whole bytes, as PNG rows start on a byte boundary: 5 grey pixels of depth 1 give (5
// + 7) / 8 = 1 byte, and 3 RGB pixels of depth 16 give (144 + 7) / 8 = 18.
inline size_t RowBytes(const ImageInfo& s) { return (size_t(s.width) * Channels(s.color_type) * s.depth + 7) / 8; }

// setjmp lives in a function without C++ objects, so that nothing is clobbered by libpng's longjmp.
inline bool WriteRaw(const ImageInfo* s, png_bytepp rows, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // Each block libpng produces is appended to the caller's string, so after an error the string
  // may hold the start of a file.
  png_set_write_fn(
      png, out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, png_uint_32(s->width), png_uint_32(s->height), s->depth, s->color_type,
               s->interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!s->palette.empty()) png_set_PLTE(png, info, s->palette.data(), int(s->palette.size()));
  if (!s->trans_alpha.empty())
    png_set_tRNS(png, info, s->trans_alpha.data(), int(s->trans_alpha.size()), nullptr);
  if (s->has_trans_color) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16p>(&s->trans_color));
  png_set_filter(png, 0, s->filters);
  png_set_compression_level(png, s->level);
  // Writes the chunks that precede the image data, so the header, palette, transparency, filter
  // and level have to be set by now.
  png_write_info(png, info);
  // Takes the full image even when interlaced; libpng makes the Adam7 passes from these rows
  // itself.
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Writes packed, unfiltered rows (RowBytes(s) each, 16-bit samples big-endian) as a PNG file.
inline std::string Write(const ImageInfo& s, const std::vector<uint8_t>& rows) {
  std::string out;
  std::vector<png_bytep> ptrs(size_t(s.height));
  for (int y = 0; y < s.height; ++y) ptrs[size_t(y)] = const_cast<png_bytep>(rows.data() + size_t(y) * RowBytes(s));
  // A failed write gives an empty string and drops any partial output.
  if (!WriteRaw(&s, ptrs.data(), &out)) return {};
  return out;
}

// Read position in the input bytes. It points to the caller's string, which must outlive the
// decode.
struct Reader {
  const std::string* bytes;
  size_t at;
};

// Decodes into 0xAARRGGBB (16-bit samples keep their high byte); false on any libpng error.
inline bool Read(const std::string& bytes, Picture& pic) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader rd{&bytes, 0};
  // Held through pointers set before setjmp and not changed afterwards, so their values are still
  // defined after a longjmp and the error branch can delete them.
  std::vector<uint8_t>* buf = new std::vector<uint8_t>();
  std::vector<png_bytep>* ptrs = new std::vector<png_bytep>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete buf;
    delete ptrs;
    return false;
  }
  png_set_read_fn(png, &rd, [](png_structp p, png_bytep data, png_size_t n) {
    Reader* r = static_cast<Reader*>(png_get_io_ptr(p));
    // png_error does not return: it jumps to the setjmp above, so the copy below is not reached
    // when the input is too short.
    if (r->at + n > r->bytes->size()) png_error(p, "eof");
    std::memcpy(data, r->bytes->data() + r->at, n);
    r->at += n;
  });
  png_read_info(png, info);
  // Taken before the transforms are applied, because png_read_update_info changes the colour type
  // that libpng reports.
  int ct = png_get_color_type(png, info);
  // Turns palette entries into RGB, widens grey below 8 bits and makes a tRNS chunk into real
  // alpha.
  png_set_expand(png);
  png_set_strip_16(png);
  if (ct == PNG_COLOR_TYPE_GRAY || ct == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Adds opaque alpha where there is none yet. With it every pixel has four bytes, which the x * 4
  // below relies on.
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Must follow png_read_update_info, so that it counts the transformed row and not the one in the
  // file.
  size_t rb = png_get_rowbytes(png, info);
  buf->resize(rb * h);
  ptrs->resize(h);
  for (png_uint_32 y = 0; y < h; ++y) (*ptrs)[y] = buf->data() + y * rb;
  png_read_image(png, ptrs->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  pic = Picture(int(w), int(h));
  for (png_uint_32 y = 0; y < h; ++y)
    for (png_uint_32 x = 0; x < w; ++x) {
      const uint8_t* p = buf->data() + y * rb + x * 4;
      // Moves alpha from last to first: the bytes 11 22 33 80 (hex) become 0x80112233.
      pic.pixels[size_t(y) * w + x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  delete buf;
  delete ptrs;
  return true;
}

// Plain 8-bit RGBA decode into rows, no conversion (the benchmark's fair comparison).
inline bool ReadRgba(const std::string& bytes, std::vector<uint8_t>& out) {
  // No transforms are requested, so the caller must pass an 8-bit RGBA file to get four bytes a
  // pixel. The output belongs to the caller and needs no freeing on the error path, but it may be
  // partly filled after a failure.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader rd{&bytes, 0};
  std::vector<png_bytep>* ptrs = new std::vector<png_bytep>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete ptrs;
    return false;
  }
  png_set_read_fn(png, &rd, [](png_structp p, png_bytep data, png_size_t n) {
    Reader* r = static_cast<Reader*>(png_get_io_ptr(p));
    if (r->at + n > r->bytes->size()) png_error(p, "eof");
    std::memcpy(data, r->bytes->data() + r->at, n);
    r->at += n;
  });
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  size_t rb = png_get_rowbytes(png, info);
  out.resize(rb * h);
  ptrs->resize(h);
  for (png_uint_32 y = 0; y < h; ++y) (*ptrs)[y] = out.data() + y * rb;
  png_read_image(png, ptrs->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  delete ptrs;
  return w > 0;
}

}  // namespace png_oracle
