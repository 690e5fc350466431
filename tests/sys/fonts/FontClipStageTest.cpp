// Font baking from glyph clips in developer mode: the clip stage writes each font folder's glyph table,
// the font stage bakes the fonts where the game reads them, and the font test draws every sample.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "../dev/DevWorld.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/Disk.h"
#include "sys/LoremIpsumer.h"
#include "sys/ReadPng.h"
#include "sys/fonts/Font.h"
#include "sys/fonts/FontLauncher.h"
#include "sys/fonts/RastTextField.h"

namespace {
using FontClips = DevWorld;

// What the start-up read of a font: its settings and glyphs (the pictures stay when the font is replaced).
struct Loaded {
  int space = 0, letter_spacing = 0;
  bool caps = false;
  std::map<char16_t, PicturePtr> glyphs;
};
Loaded Now(const std::string& name) {
  const Font& f = *RastTextField::FONTS.at(name);
  return Loaded{f.space, f.letter_spacing, f.caps, f.glyphs};
}
}  // namespace

TEST_F(FontClips, BakingTheSampleGlyphClipsGivesTheShippedFontsAndEndsWithTheFontTest) {
  std::map<std::string, Loaded> shipped_fonts = {{"tessock", Now("tessock")}, {"grubwick", Now("grubwick")}};
  FontLauncher(false).GenerateFonts();
  EXPECT_FALSE(FileSystem::IsFile(dev + "_sys/fonts/tessock/pre.xml"));  // the clips load in the background
  Steps(1);
  for (const char* name : {"tessock", "grubwick"}) {
    SCOPED_TRACE(name);
    pugi::xml_document pre;
    ASSERT_TRUE(pre.load_string(Read(dev + "_sys/fonts/" + name + "/pre.xml").c_str()));
    EXPECT_TRUE(ReadPng::decodeImage(Read(dev + "_sys/fonts/" + name + "/pre.png")));
    const Loaded* shipped = &shipped_fonts[name];
    auto count = [](const pugi::xml_node& chars) {
      size_t n = 0;
      for (pugi::xml_node c : chars.children("char")) n += !c.empty();
      return n;
    };
    pugi::xml_document shipped_xml;
    ASSERT_TRUE(shipped_xml.load_string(Read(std::string(GW_TEST_DATA_DIR) + "textures/fonts/" + name + ".xml").c_str()));
    EXPECT_EQ(count(pre.child("pre")), count(shipped_xml.child("font").child("chars")));
    // The same font files in both build folders and where the game reads them.
    const std::string made = Read(dev + "resources/textures/fonts/" + name + ".xml");
    EXPECT_EQ(Read(dev + "platforms/pc/bin-debug/textures/fonts/" + name + ".xml"), made);
    EXPECT_EQ(Read(app + "textures/fonts/" + name + ".xml"), made);
    // The font read back has every glyph of the shipped one, pixel for pixel, and its settings.
    ASSERT_TRUE(RastTextField::FONTS.count(name));
    const Font& baked = *RastTextField::FONTS.at(name);
    EXPECT_EQ(baked.space, shipped->space);
    EXPECT_EQ(baked.caps, shipped->caps);
    EXPECT_EQ(baked.letter_spacing, shipped->letter_spacing);
    ASSERT_EQ(baked.glyphs.size(), shipped->glyphs.size());
    for (const auto& [code, pic] : shipped->glyphs) {
      ASSERT_TRUE(baked.glyphs.count(code)) << int(code);
      EXPECT_EQ(baked.glyphs.at(code)->pixels, pic->pixels) << int(code);
    }
    // The font test: every sample drawn on one line in this font.
    for (int i = 0; i < 4; ++i) {
      PicturePtr shot = ReadPng::decodeImage(Read(User() + "screenshots/" + name + "_" + std::to_string(i) + ".png"));
      ASSERT_TRUE(shot) << i;
      auto text = RastTextField::Make(LoremIpsumer::Samples()[size_t(i)], 0, 0, RastFontStyle(name));
      EXPECT_EQ(shot->width, int(text->Width())) << i;
      EXPECT_EQ(shot->pixels, text->Compose()->pixels) << i;
    }
  }
  EXPECT_LT(LineOf("[FontLauncher] Converting all mc to bitmaps"), LineOf("[FontLauncher] Cold font tessock"));
  EXPECT_LT(LineOf("Ready font grubwick is uploading"), LineOf("[LoremIpsumer] Font test driver"));
}

TEST_F(FontClips, TheFontTestShowsTheFontJustBaked) {
  // A cold "tessock" of one red glyph T, named twice (the lower frame wins), with a clip that does not
  // load beside it: the bake still runs, and the font test draws the new T.
  FileSystem::Remove(dev + "_sys/fonts/tessock/");
  const std::string clip = dev + "_sys/fonts/tessock/t.clip/";
  Put(clip + "1.png", PngEncoder::Encode(Picture(3, 4, 0xFFFF0000u)));
  Put(clip + "2.png", PngEncoder::Encode(Picture(5, 5, 0xFF00FF00u)));
  Put(clip + "clip.xml", R"(<clip><frame label="_T"/><frame label="084"/><frame/></clip>)");
  Put(dev + "_sys/fonts/tessock/broken.clip/clip.xml", "<clip><frame");
  FontLauncher(false).GenerateFonts();
  Steps(1);
  pugi::xml_document pre;
  ASSERT_TRUE(pre.load_string(Read(dev + "_sys/fonts/tessock/pre.xml").c_str()));
  ASSERT_EQ(pre.child("pre").child("char").attribute("id").as_int(), 84);
  EXPECT_EQ(pre.child("pre").child("char").attribute("w").as_int(), 3);
  EXPECT_NE(ErrorLog().find("broken.clip did not load, left out"), std::string::npos);
  EXPECT_TRUE(Logged("Frame 3 of t has no label, left out"));
  ASSERT_TRUE(RastTextField::FONTS.count("tessock"));
  EXPECT_EQ(RastTextField::FONTS.at("tessock")->glyphs.size(), 1u);
  PicturePtr shot = ReadPng::decodeImage(Read(User() + "screenshots/tessock_0.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->GetPixel32(0, 0), 0xFFFF0000u);  // "The quick ...": the new T first
  EXPECT_EQ(shot->height, 10);                     // then the missing-glyph blocks
}

TEST(FontLabels, ALabelNamesItsCharacter) {
  struct Case {
    const char* label;
    int code;
  } cases[] = {{"A", 'A'}, {"65", '5'}, {"_A", 'A'}, {"065", 65}, {"_Ж", 0x416}, {"Ж", 0x416}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(FontLauncher::LabelCode(c.label), c.code) << c.label;
}
