/*
 * Checks the PNG decoder against libpng on generated images, and on files built by hand for cases
 * that a regular encoder does not write; the encoder and SavePng are checked by decoding their
 * output. The helpers build a file from the inside out: rows are filtered and compressed, wrapped
 * in chunks, and placed between the signature with IHDR and the closing IEND. A rejected file
 * gives a null picture and a text in ReadPng::last_error, while rows that a complete stream does
 * not supply stay opaque white. The random generators have fixed seeds, so a failure repeats.
 */
#include "sys/ReadPng.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/files/FileSystem.h"
#include "platform/gfx/PngEncoder.h"
#include "platform/gfx/Zlib.h"
#include "support/PngOracle.h"
#include "support/TempFolder.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"

namespace {

// Hand-made files: chunks in any order, filtered rows given as they are.
void Put32(std::string& s, uint32_t v) {
  // PNG stores its numbers with the highest byte first: 258 becomes 00 00 01 02.
  for (int k = 3; k >= 0; --k) s.push_back(char(v >> (8 * k)));
}
// The length counts the data alone, not the type or the CRC, so a chunk takes 12 bytes more than
// its data.
std::string ChunkOf(const char* type, const std::string& data) {
  std::string c;
  Put32(c, uint32_t(data.size()));
  c.append(type, 4);
  c += data;
  Put32(c, 0);  // CRCs are not checked
  return c;
}
// The defaults describe 8-bit RGBA without interlace. The data are 4 + 4 + 5 = 13 bytes, and the
// whole chunk is 25, a size the broken files below rely on.
std::string Ihdr(uint32_t w, uint32_t h, int depth = 8, int ct = 6, int comp = 0, int filt = 0, int inter = 0) {
  std::string d;
  Put32(d, w);
  Put32(d, h);
  d += char(depth);
  d += char(ct);
  d += char(comp);
  d += char(filt);
  d += char(inter);
  return ChunkOf("IHDR", d);
}
std::string Z(const std::string& raw) {
  return Zlib::Deflate(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), 6);
}
const std::string kSig("\x89PNG\r\n\x1a\n", 8);
// Each string becomes an IDAT chunk of its own, in the given order, so a caller can split one
// stream over several chunks.
std::string File(const std::string& ihdr, const std::vector<std::string>& idats) {
  std::string f = kSig + ihdr;
  for (const auto& d : idats) f += ChunkOf("IDAT", d);
  return f + ChunkOf("IEND", "");
}

uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// Filters a row of 8-bit RGBA exactly as an encoder would.
std::string FilterRow(int f, const std::vector<uint8_t>& cur, const std::vector<uint8_t>* prev) {
  // Each row starts with the number of its filter, so a row of n bytes takes n + 1 in the stream.
  std::string out(1, char(f));
  for (size_t i = 0; i < cur.size(); ++i) {
    // The neighbours are the same byte of the pixel to the left, above, and above left, four bytes
    // apart for RGBA. Outside the picture they count as 0. They are taken from the unfiltered
    // rows, because that is what the decoder has rebuilt by then.
    int a = i >= 4 ? cur[i - 4] : 0, b = prev ? (*prev)[i] : 0, c = (prev && i >= 4) ? (*prev)[i - 4] : 0;
    int p = 0;
    if (f == 1) p = a;
    if (f == 2) p = b;
    // The sum is an int and does not wrap at 256: 200 and 100 give 150.
    if (f == 3) p = (a + b) / 2;
    if (f == 4) {
      // The Paeth choice takes the neighbour nearest to a + b - c, and ties go to a, then b. For a
      // = 10, b = 20, c = 12 the estimate is 18 and the distances are 8, 2 and 6, so b is taken.
      int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
      p = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    }
    // The difference wraps at 256, and the decoder's addition wraps back: 5 - 10 is stored as 251,
    // and 251 + 10 gives 5 again.
    out += char(uint8_t(cur[i] - p));
  }
  return out;
}

struct Case {
  int ct, depth;
  bool interlace;
  bool trns;
};

class ReadPngOracle : public ::testing::TestWithParam<Case> {};

// Every colour type and depth, plain and interlaced, with and without transparency, on sizes that
// leave partial bytes and empty Adam7 passes, compared with libpng pixel for pixel.
TEST_P(ReadPngOracle, MatchesLibpng) {
  const Case c = GetParam();
  std::mt19937 rng(1234);
  for (auto [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {7, 9}, {33, 17}, {64, 5}}) {
    png_oracle::ImageInfo s;
    s.width = w, s.height = h, s.color_type = c.ct, s.depth = c.depth, s.interlace = c.interlace;
    // The largest sample of the depth: 3 for depth 2, 255 for depth 8.
    int maxv = c.depth == 16 ? 65535 : (1 << c.depth) - 1;
    if (c.ct == PNG_COLOR_TYPE_PALETTE) {
      // Depth 2 gets three colours, so index 3 has none and both decoders must treat it alike.
      int n = std::min(256, (1 << c.depth) - 1);  // one index past the palette on purpose
      for (int k = 0; k < n; ++k) s.palette.push_back({uint8_t(rng()), uint8_t(rng()), uint8_t(rng())});
      // Alpha is given for only about half of the palette; the entries after it are opaque.
      if (c.trns)
        for (int k = 0; k < n / 2 + 1 && k < n; ++k) s.trans_alpha.push_back(uint8_t(rng()));
    } else if (c.trns) {
      // Red, green and blue share one key value, so a single number can be planted in all channels
      // of the first pixel.
      s.has_trans_color = true;
      s.trans_color.gray = png_uint_16(rng() % (maxv + 1));
      s.trans_color.red = png_uint_16(rng() % (maxv + 1));
      s.trans_color.green = s.trans_color.red;
      s.trans_color.blue = s.trans_color.red;
    }
    std::vector<uint8_t> rows(png_oracle::RowBytes(s) * size_t(h));
    // Few distinct values, so that the transparent colour key appears and filters matter.
    for (auto& b : rows) b = uint8_t((rng() % 3) * 0x55 + (c.ct == PNG_COLOR_TYPE_PALETTE ? rng() % 2 : 0));
    if (c.trns && c.ct != PNG_COLOR_TYPE_PALETTE) {
      // Plant the key into the first pixel.
      if (c.depth == 16) {
        // Samples of 16 bits are stored with the high byte first.
        int ch = png_oracle::Channels(c.ct);
        for (int k = 0; k < ch; ++k) {
          uint16_t v = c.ct == PNG_COLOR_TYPE_GRAY ? s.trans_color.gray : s.trans_color.red;
          rows[size_t(2 * k)] = uint8_t(v >> 8), rows[size_t(2 * k + 1)] = uint8_t(v);
        }
      } else if (c.depth == 8) {
        for (int k = 0; k < png_oracle::Channels(c.ct); ++k)
          rows[size_t(k)] = uint8_t(c.ct == PNG_COLOR_TYPE_GRAY ? s.trans_color.gray : s.trans_color.red);
      } else {
        // The first pixel sits in the top bits of the byte and the other pixels in it are kept.
        // With depth 2 and key 3, 0x15 becomes 0x15 | 0xC0 = 0xD5.
        rows[0] = uint8_t((rows[0] & ((1 << (8 - c.depth)) - 1)) | (s.trans_color.gray << (8 - c.depth)));
      }
    }
    std::string file = png_oracle::Write(s, rows);
    ASSERT_FALSE(file.empty());
    Picture want;
    // Both decoders get the same bytes, so the filters chosen when the file was written do not
    // affect the comparison.
    ASSERT_TRUE(png_oracle::Read(file, want));
    PicturePtr got = ReadPng::decodeImage(file);
    ASSERT_TRUE(got) << "ct" << c.ct << " d" << c.depth << " " << w << "x" << h << ": " << ReadPng::last_error;
    ASSERT_EQ(got->width, w);
    ASSERT_EQ(got->height, h);
    for (size_t i = 0; i < want.pixels.size(); ++i)
      ASSERT_EQ(got->pixels[i], want.pixels[i]) << "ct" << c.ct << " d" << c.depth << " " << w << "x" << h << " pixel " << i;
  }
}

// Lists 52 combinations. Colour types 4 and 6 carry their own alpha channel and so have no variant
// with transparency data.
std::vector<Case> AllCases() {
  std::vector<Case> out;
  struct Kind {
    int ct;
    std::vector<int> depths;
    bool trns;
  };
  for (const Kind& k : std::vector<Kind>{{0, {1, 2, 4, 8, 16}, true},
                                        {2, {8, 16}, true},
                                        {3, {1, 2, 4, 8}, true},
                                        {4, {8, 16}, false},
                                        {6, {8, 16}, false}})
    for (int d : k.depths)
      for (int inter = 0; inter < 2; ++inter)
        for (int t = 0; t < (k.trns ? 2 : 1); ++t) out.push_back({k.ct, d, inter == 1, t == 1});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ReadPngOracle, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores, so each field of the case adds its part, as in
                           // "ct3_d4_adam7_trns".
                           return "ct" + std::to_string(i.param.ct) + "_d" + std::to_string(i.param.depth) +
                                  (i.param.interlace ? "_adam7" : "") + (i.param.trns ? "_trns" : "");
                         });

TEST(ReadPng, AllFiveFiltersOnEightBitRgbaIncludingOnePixelRowsAndOneRowPictures) {
  std::mt19937 rng(7);
  // One column leaves no left neighbour and one row leaves none above. The 10 rows of the last
  // size use each filter twice.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{1, 6}, {5, 1}, {9, 10}}) {
    std::vector<std::vector<uint8_t>> rows(size_t(h), std::vector<uint8_t>(size_t(w) * 4));
    for (auto& r : rows)
      for (auto& b : r) b = uint8_t(rng());
    std::string raw;
    // Row y uses filter y % 5 and gets the unfiltered row above it, or null for the first row.
    for (int y = 0; y < h; ++y) raw += FilterRow(y % 5, rows[size_t(y)], y ? &rows[size_t(y) - 1] : nullptr);
    PicturePtr pic = ReadPng::decodeImage(File(Ihdr(uint32_t(w), uint32_t(h)), {Z(raw)}));
    ASSERT_TRUE(pic);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = &rows[size_t(y)][size_t(x) * 4];
        ASSERT_EQ(pic->GetPixel32(x, y), Argb(p[0], p[1], p[2], p[3])) << w << "x" << h << " at " << x << "," << y;
      }
  }
}

TEST(ReadPng, FilterFiveRowStaysWhiteAndLaterRowsDecode) {
  std::string raw;
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  // The five bytes are the filter number and one RGBA pixel.
  raw += std::string("\0\x10\x20\x30\x40", 5);
  raw += std::string("\x05\x11\x22\x33\x44", 5);
  raw += std::string("\0\x01\x02\x03\x04", 5);
  PicturePtr pic = ReadPng::decodeImage(File(Ihdr(1, 3), {Z(raw)}));
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->GetPixel32(0, 0), 0x40102030u);
  // Filter 5 does not exist in PNG; the row is skipped, but its five bytes are still consumed, so
  // the next row starts in the right place.
  EXPECT_EQ(pic->GetPixel32(0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(pic->GetPixel32(0, 2), 0x04010203u);

  // The skipped row stays in the buffer as it came: a following Up row adds to those bytes.
  std::string up = std::string("\x05\x11\x22\x33\x44", 5) + std::string("\x02\x01\x02\x03\x04", 5);
  PicturePtr after = ReadPng::decodeImage(File(Ihdr(1, 2), {Z(up)}));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->GetPixel32(0, 0), 0xFFFFFFFFu);
  // Each channel is the sum of the two rows: 11 + 01 = 12, 22 + 02 = 24, 33 + 03 = 36 and 44 + 04
  // = 48, with alpha in the top byte.
  EXPECT_EQ(after->GetPixel32(0, 1), 0x48122436u);
}

TEST(ReadPng, SecondIdatContinuesTheFirstAndShortDataLeaveWhite) {
  std::string raw = std::string("\0\x10\x20\x30\x40", 5) + std::string("\0\x01\x02\x03\x04", 5);
  std::string z = Z(raw);
  // The cut falls after three bytes of the compressed stream, with an empty chunk between the
  // parts, so the chunks must be joined before inflating.
  PicturePtr split = ReadPng::decodeImage(File(Ihdr(1, 2), {z.substr(0, 3), "", z.substr(3)}));
  ASSERT_TRUE(split);
  EXPECT_EQ(split->GetPixel32(0, 1), 0x04010203u);

  // A complete stream holding one row of three: the rest stays opaque white.
  PicturePtr short_pic = ReadPng::decodeImage(File(Ihdr(1, 3), {Z(raw.substr(0, 5) + "\x01")}));
  ASSERT_TRUE(short_pic);
  EXPECT_EQ(short_pic->GetPixel32(0, 0), 0x40102030u);
  // The stream holds just the filter byte of this row, and a row without its pixel bytes is not
  // drawn.
  EXPECT_EQ(short_pic->GetPixel32(0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(short_pic->GetPixel32(0, 2), 0xFFFFFFFFu);

  // Too many bytes: the extra ones are not read.
  PicturePtr long_pic = ReadPng::decodeImage(File(Ihdr(1, 1), {Z(raw + std::string(1000, '\x07'))}));
  ASSERT_TRUE(long_pic);
  EXPECT_EQ(long_pic->GetPixel32(0, 0), 0x40102030u);
}

TEST(ReadPng, RejectsBrokenFiles) {
  const std::string row = std::string("\0\x10\x20\x30\x40", 5);
  const std::string good = File(Ihdr(1, 1), {Z(row)});
  // The unchanged file must decode, so that the rejections below are due to the one thing each
  // entry alters.
  ASSERT_TRUE(ReadPng::decodeImage(good));
  // Skips the 8 bytes of length and type and keeps 12 of the 13 data bytes. ChunkOf writes a
  // length that fits, so only the size of the header is wrong.
  std::string bad_ihdr_len12 = kSig + ChunkOf("IHDR", Ihdr(1, 1).substr(8, 12)) + ChunkOf("IDAT", Z(row));
  std::string bad_ihdr_len14 = kSig + ChunkOf("IHDR", Ihdr(1, 1).substr(8, 13) + "x") + ChunkOf("IDAT", Z(row));
  std::string corrupt = Z(row);
  // The first two bytes are the zlib header; these two are the start of the deflate data, where
  // 0xFF announces a block type that does not exist.
  corrupt[2] = char(0xFF);
  corrupt[3] = char(0xFF);
  struct Bad {
    const char* what;
    std::string file;
  };
  // Some sizes follow from the layout. Cutting 20 bytes removes the 12 of IEND and 8 of the IDAT
  // chunk; 8 + 25 + 4 stops after the length field of the second chunk; and 64 * 257 is 64 rows of
  // one filter byte and 256 pixel bytes. The side limit is 16384, and 16384 x 16384 fails on the
  // total.
  std::vector<Bad> bads = {
      {"empty", ""},
      {"signature", "\x89PNX" + good.substr(4)},
      {"only signature", kSig},
      {"IHDR not first", kSig + ChunkOf("tEXt", "a") + Ihdr(1, 1) + ChunkOf("IDAT", Z(row))},
      {"two IHDR", kSig + Ihdr(1, 1) + Ihdr(1, 1) + ChunkOf("IDAT", Z(row))},
      {"IHDR length 12", bad_ihdr_len12},
      {"IHDR length 14", bad_ihdr_len14},
      {"width 0", File(Ihdr(0, 1), {Z(row)})},
      {"height 0", File(Ihdr(1, 0), {Z(row)})},
      {"width over the cap", File(Ihdr(16385, 1), {Z(row)})},
      {"height over the cap", File(Ihdr(1, 0xFFFFFFFFu), {Z(row)})},
      {"total over the cap", File(Ihdr(16384, 16384), {Z(row)})},
      {"depth 3", File(Ihdr(1, 1, 3, 0), {Z(row)})},
      {"RGB depth 4", File(Ihdr(1, 1, 4, 2), {Z(row)})},
      {"palette depth 16", File(Ihdr(1, 1, 16, 3), {Z(row)})},
      {"grey+alpha depth 1", File(Ihdr(1, 1, 1, 4), {Z(row)})},
      {"colour type 5", File(Ihdr(1, 1, 8, 5), {Z(row)})},
      {"compression 1", File(Ihdr(1, 1, 8, 6, 1), {Z(row)})},
      {"filter method 1", File(Ihdr(1, 1, 8, 6, 0, 1), {Z(row)})},
      {"interlace 2", File(Ihdr(1, 1, 8, 6, 0, 0, 2), {Z(row)})},
      {"no IDAT", kSig + Ihdr(1, 1) + ChunkOf("IEND", "")},
      {"chunk longer than the file", good.substr(0, good.size() - 20)},
      {"file ends in a chunk header", good.substr(0, 8 + 25 + 4)},
      {"stream cut short", File(Ihdr(64, 64), {Z(std::string(64 * 257, '\x01')).substr(0, 10)})},
      {"stream corrupt", File(Ihdr(1, 1), {corrupt})},
  };
  for (const Bad& b : bads) {
    EXPECT_EQ(ReadPng::decodeImage(b.file), nullptr) << b.what;
    EXPECT_FALSE(ReadPng::last_error.empty()) << b.what;
  }
}

TEST(ReadPng, HugeHeaderOverTinyDataAllocatesOnlyWhatTheDataCanFill) {
  // 16384 x 4096 passes every cap; the few bytes of data fill one row and the rest stays white.
  std::string row(1 + 16384 * 4, '\0');
  // The picture has 67,108,864 pixels while the stream holds 65,537 bytes, which is one filter
  // byte and one row.
  PicturePtr pic = ReadPng::decodeImage(File(Ihdr(16384, 4096), {Z(row)}));
  ASSERT_TRUE(pic);
  // The supplied row is all zeros, so it reads as transparent black, unlike the white of the rows
  // without data.
  EXPECT_EQ(pic->GetPixel32(5, 0), 0u);
  EXPECT_EQ(pic->GetPixel32(5, 1), 0xFFFFFFFFu);
}

TEST(PngEncoder, RoundTripsThroughTheDecoderAndLibpng) {
  std::mt19937 rng(99);
  for (auto [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {2, 300}, {300, 2}, {64, 64}}) {
    Picture pic(w, h);
    // Smooth areas and noise, so that every filter wins somewhere.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pic.pixels[size_t(y) * w + x] = (x + y) % 7 == 0 ? uint32_t(rng()) : Argb(uint8_t(x), uint8_t(y), 9, 255);
    std::string bytes = PngEncoder::Encode(pic);
    PicturePtr back = ReadPng::decodeImage(bytes);
    ASSERT_TRUE(back);
    // The noise pixels have random alpha, so this also shows that colours under partial or zero
    // alpha come back unchanged.
    EXPECT_EQ(back->pixels, pic.pixels);
    Picture lib;
    ASSERT_TRUE(png_oracle::Read(bytes, lib));  // libpng checks the CRCs we write
    EXPECT_EQ(lib.pixels, pic.pixels);
  }
  // A picture without pixels gives an empty text and not a PNG file.
  EXPECT_EQ(PngEncoder::Encode(Picture()), "");
}

TEST(SavePng, WritesAFileTheDecoderReadsBackAndLogsTheSave) {
  TempFolder tmp;
  std::vector<std::string> lines;
  // The sink writes to a local vector and is removed as soon as the save is done.
  Sys::log_sink = [&](const std::string& l) { lines.push_back(l); };
  Picture pic(3, 2, 0x80FF0000u);
  // One pixel differs from the rest, so swapped rows or columns would show in the comparison.
  pic.SetPixel32(2, 1, 0x00000000u);
  std::string path = tmp.path + "maps/new/shot.png";  // missing folders are created
  SavePng(path, pic);
  Sys::log_sink = nullptr;
  auto bytes = FileSystem::ReadBytes(path);
  ASSERT_TRUE(bytes);
  PicturePtr back = ReadPng::decodeImage(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, pic.pixels);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "[SavePng] Saving 3 2 file to " + path);
}

}  // namespace
