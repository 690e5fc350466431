#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "sys/Sys.h"
#include "sys/fonts/Font.h"
#include "sys/fonts/RastFontStyle.h"
#include "sys/fonts/RastTextField.h"

namespace {
// A tiny font: "A" 3x5, "B" 2x5, "C" 1x5 (half transparent) and the skull's high surrogate 1x3.
struct TinyFont {
  static void Load(const std::string& name, int space, int ls, bool caps = false, const std::string& accords = "") {
    Picture sheet(12, 5, 0);
    sheet.FillRect({0, 0, 3, 5}, 0xFFFFFFFF);
    sheet.FillRect({4, 0, 2, 5}, 0xFFFFFFFF);
    sheet.FillRect({7, 0, 1, 5}, 0x80FFFFFF);
    sheet.FillRect({9, 0, 1, 3}, 0xFFFFFFFF);
    std::string xml = "<font><info face=\"" + name + "\" size=\"0\" space=\"" + std::to_string(space) + "\" ls=\"" +
                      std::to_string(ls) + "\" caps=\"" + (caps ? "true" : "false") +
                      "\"/><pages>x</pages><accords>" + accords +
                      "</accords><chars>"
                      "<char id=\"65\" x=\"0\" y=\"0\" width=\"3\" height=\"5\"/>"
                      "<char id=\"66\" x=\"4\" y=\"0\" width=\"2\" height=\"5\"/>"
                      "<char id=\"67\" x=\"7\" y=\"0\" width=\"1\" height=\"5\"/>"
                      "<char id=\"55357\" x=\"9\" y=\"0\" width=\"1\" height=\"3\"/>"
                      "</chars><kernings>ha-ha..</kernings></font>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    Font::Build(doc, sheet);
  }
};

// The drawn pixels as rows of '#' (opaque white), 'Y' (the missing-glyph yellow), '+' (other ink), '.' (empty).
std::vector<std::string> Art(const RastTextField& f) {
  PicturePtr p = f.Compose();
  std::vector<std::string> rows;
  for (int y = 0; y < p->height; ++y) {
    std::string r;
    for (int x = 0; x < p->width; ++x) {
      uint32_t c = p->GetPixel32(x, y);
      r += (c >> 24) == 0 ? '.' : c == 0xFFFFFFFF ? '#' : c == Font::MISSING_COLOR ? 'Y' : '+';
    }
    rows.push_back(r);
  }
  return rows;
}

struct RastText : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override {
    Sys::ResetForTests();
    RastTextField::ResetForTests();
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    TinyFont::Load("tiny", 0, 1);
  }
  void TearDown() override {
    RastTextField::ResetForTests();
    Sys::ResetForTests();
  }
  bool Logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST_F(RastText, FirstFontIsDefaultAndBlankIsSpaceLessLetterSpacing) {
  const Font& f = *RastTextField::FONTS.at("tiny");
  EXPECT_EQ(RastTextField::defaultFont, "tiny");
  EXPECT_TRUE(Logged("Font tiny is default!"));
  EXPECT_EQ(f.space, 2);  // info space 0 counts as 3, minus ls 1
  TinyFont::Load("second", 4, 0);
  EXPECT_EQ(RastTextField::defaultFont, "tiny");
  EXPECT_EQ(RastTextField::FONTS.at("second")->space, 4);
}

TEST_F(RastText, AdvanceAndWordGapOnDrawnPixels) {
  RastTextField t("AB A");
  // A, 1 letter spacing, B, 1 letter spacing, blank of 2, A: the last glyph of a word and the next word's
  // first glyph stand 3 pixels apart.
  std::vector<std::string> want(5, "###.##...###");
  EXPECT_EQ(Art(t), want);
  EXPECT_EQ(t.TextWidth(), 12);
  EXPECT_EQ(t.TextHeight(), 5);

  RastFontStyle wide;
  wide.traking = 2;
  RastTextField w("AB", 0, 0, wide);
  EXPECT_EQ(Art(w)[0], "###...##");
}

TEST_F(RastText, SkippedUnitsCarriageReturnAndHighSurrogateGlyph) {
  // NUL, byte-order mark and low surrogates are skipped; the skull is drawn with its high surrogate's glyph.
  RastTextField t(std::string("A\0B", 3) + "\xEF\xBB\xBF" + "C\xF0\x9F\x92\x80");
  std::vector<std::string> want = {"###.##.+.#", "###.##.+.#", "###.##.+.#", "###.##.+..", "###.##.+.."};
  EXPECT_EQ(Art(t), want);
  EXPECT_FALSE(Logged("No char"));

  RastTextField cr("CCC\rA");
  EXPECT_EQ(Art(cr)[0], "###.+");  // A overprints the start of the line
}

TEST_F(RastText, MissingGlyphIsLoggedYellowBlock) {
  RastTextField t("AZ");
  ASSERT_EQ(t.TextHeight(), 10);
  EXPECT_EQ(Art(t)[0], "###.YYYYY");
  EXPECT_EQ(Art(t)[9], "....YYYYY");
  EXPECT_TRUE(Logged("No char <Z> Char Code: 90 in font tiny"));
}

TEST_F(RastText, TintKeepsAlphaAndMissingFontLeavesFieldEmpty) {
  RastTextField t("AC", 0, 0, RastFontStyle("", 0xFF0000));
  PicturePtr p = t.Compose();
  EXPECT_EQ(p->GetPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(p->GetPixel32(4, 0), 0x80FF0000u);
  RastTextField black("A", 0, 0, RastFontStyle("", 0x000000));
  EXPECT_EQ(black.Compose()->GetPixel32(1, 1), 0xFF000000u);

  RastTextField none("AB", 0, 0, RastFontStyle("nosuch"));
  EXPECT_EQ(none.NumChildren(), 0);
  EXPECT_TRUE(Logged("Cant build line no font like: nosuch"));
}

TEST_F(RastText, DisplayTreeDrawsTheSamePixelsAsTheComposition) {
  RastTextField t("AC Z\nB", 0, 0, RastFontStyle("", 0x3D0300));
  PicturePtr drawn = DrawToPicture(t, t.TextWidth(), t.TextHeight());
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->pixels, t.Compose()->pixels);
  EXPECT_EQ(drawn->GetPixel32(0, 0), 0xFF3D0300u);
}

TEST_F(RastText, StyleMadeBeforeAnyFontHasNoFont) {
  RastTextField::ResetForTests();
  RastFontStyle early;
  TinyFont::Load("tiny", 0, 1);
  RastTextField t("A", 0, 0, early);
  EXPECT_EQ(early.font, "");
  EXPECT_EQ(t.NumChildren(), 0);
}

TEST_F(RastText, WrappedLayoutCases) {
  struct Case {
    const char* text;
    int limit;
    std::vector<std::pair<int, int>> places;  // top-left of every glyph
  };
  // Word widths count glyph + letter spacing: "A" 4, "AB" 7, "B" 3.
  std::vector<Case> cases = {
      {"AB A", 11, {{0, 0}, {4, 0}, {9, 0}}},           // a word whose width equals the room left stays
      {"AB A", 10, {{0, 0}, {4, 0}, {0, 7}}},           // one pixel less: a new line, interligne 2 below
      {"AB  A", 13, {{0, 0}, {4, 0}, {11, 0}}},         // successive blanks make empty words
      {"ABAB", 3, {{0, 2}, {4, 2}, {7, 2}, {11, 2}}},   // a first word wider than the limit starts one gap low
      {"A B\nC A", 100, {{0, 0}, {6, 0}, {0, 7}, {2, 14}}},  // a word holding a line feed ends its line
  };
  for (const Case& c : cases) {
    RastTextField t(c.text, c.limit);
    std::vector<std::pair<int, int>> got;
    for (auto& g : t.Children()) got.push_back({int(g->x), int(g->y)});
    EXPECT_EQ(got, c.places) << c.text << " limit " << c.limit;
  }
}

TEST_F(RastText, TextSetterPutsOneLineWithoutLookUp) {
  RastTextField t("A A A", 5);
  EXPECT_GT(t.TextHeight(), 5);
  t.Text("AB\nA");
  EXPECT_EQ(t.TextHeight(), 12);
  t.Text("AB\rA");
  EXPECT_EQ(t.TextHeight(), 5);
  EXPECT_EQ(Art(t)[0], "###.##");
  t.Text("A A A");  // the width limit is not applied
  EXPECT_EQ(t.TextHeight(), 5);
  EXPECT_EQ(t.GetText(), "A A A");

  // The font read again under its name (as after baking): the field lays out with the new one.
  TinyFont::Load("tiny", 0, 3);
  t.Text("AB");
  ASSERT_EQ(t.NumChildren(), 2);
  EXPECT_EQ(t.Children()[1]->x, 6);
}

TEST_F(RastText, CapsFontAndAccords) {
  TinyFont::Load("caps", 0, 1, true, "AB.C");
  RastTextField t("ab", 0, 0, RastFontStyle("caps"));
  EXPECT_EQ(Art(t)[0], "###.##");
  // the first source character is dropped: C takes B's glyph
  const Font& f = *RastTextField::FONTS.at("caps");
  EXPECT_EQ(f.Glyph(u'C')->width, 2);
  EXPECT_EQ(f.Glyph(u'A')->width, 3);
  // a source character without a glyph takes the destination's own glyph away
  TinyFont::Load("lost", 0, 1, false, "Z.A");
  EXPECT_EQ(RastTextField::FONTS.at("lost")->Glyph(u'A'), nullptr);
  // text without a point changes nothing
  TinyFont::Load("nopoint", 0, 1, false, "ZA");
  EXPECT_NE(RastTextField::FONTS.at("nopoint")->Glyph(u'A'), nullptr);
}

TEST_F(RastText, Utf16UnitsOfUtf8) {
  EXPECT_EQ(Font::Units("a\xD0\x96\xF0\x9F\x92\x80"), (std::u16string{u'a', 0x416, 0xD83D, 0xDC80}));
  EXPECT_EQ(Font::Units("\xFF" "a\xE2\x82"), (std::u16string{0xFFFD, u'a', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(Font::Upper(u'\u0451'), u'\u0401');
  EXPECT_EQ(Font::Upper(u'\u044F'), u'\u042F');
}
