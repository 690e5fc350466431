/*
 * Runs the font baker on cold folders built inside a temporary developer tree, then checks the
 * written xml and png files, the log and the fonts read back into RastTextField::FONTS. The
 * fixture points both the baker's output and the game's application folder at that tree, so one
 * GenerateFonts call covers writing and reading. The tests take in merging glyph sources, starting
 * with no font files, and the placing of glyphs on the sheet. Settings, fonts and log sink are
 * global state, so they are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/QvConnector.h"
#include "sys/ReadPng.h"
#include "sys/Sys.h"
#include "sys/fonts/FontLauncher.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct Baking : ::testing::Test {
  TempFolder tmp;
  std::string dev;
  std::vector<std::string> log;
  void SetUp() override {
    Sys::ResetForTests();
    RastTextField::ResetForTests();
    Sys::name_tech = "grubwick";
    // The sink captures this fixture, so it must not be called once the test object is gone.
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    dev = tmp.path + "dev/";
    QvConnector::dev_folder = dev;
    // The game reads ready fonts from the build folder that the baker also writes.
    Device::Facts().folder_app = dev + "platforms/pc/bin-debug/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Sys::connector.Adopt(new QvConnector());
    Sys::DEBUG = true;  // the baker is a developer tool
    Sys::disk.Make();
  }
  void TearDown() override {
    // The developer folder is a static that would otherwise still name this test's temporary
    // folder in later tests.
    QvConnector::dev_folder = QvConnector::DEFAULT_DEV_FOLDER;
    RastTextField::ResetForTests();
    Sys::ResetForTests();
  }
  // Paths are relative to the developer folder. A failed ASSERT returns from this helper only, so
  // the calling test records the failure and runs on.
  void Put(const std::string& rel, const std::string& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(dev + rel, bytes)); }
  static Picture Pic(int w, int h, uint32_t c) { return Picture(w, h, c); }
};
}  // namespace

TEST_F(Baking, ColdFolderOfPreSheetCssAndPngGlyphs) {
  const std::string cold = "_sys/fonts/tessock/";
  Picture pre(8, 4, 0);
  pre.FillRect({0, 0, 2, 3}, 0xFF00FF00);   // B in pre.png, replaced by B.png below
  pre.FillRect({4, 0, 3, 4}, 0x80FFFFFF);   // D, kept
  Put(cold + "pre.png", PngEncoder::Encode(pre));
  Put(cold + "pre.xml", R"(<pre><char id="66" x="0" y="0" w="2" h="3"/><char id="68" x="4" y="0" w="3" h="4"/></pre>)");
  // Mixed line ends, an empty key, a line without an equals sign and an unknown key must not upset
  // the settings around them. The accords value ends at its second equals sign, which leaves
  // "AB.C".
  Put(cold + "css.txt", "caps=true\r\nspace=4\nletter_spacing=0\n=junk\nnoequals\naccords=AB.C=ignored\nother=1\n");
  // A glyph file may be named by character code or by the character itself: 65.png gives id 65,
  // a.png gives id 97.
  Put(cold + "65.png", PngEncoder::Encode(Pic(3, 3, 0xFFFF0000)));
  Put(cold + "a.png", PngEncoder::Encode(Pic(1, 2, 0xFF0000FF)));
  Put(cold + "B.png", PngEncoder::Encode(Pic(2, 5, 0xFFFFFFFF)));
  Put(cold + "notes.txt", "not a glyph");

  FontLauncher baker(false);
  baker.GenerateFonts();

  for (const char* out : {"resources/textures/fonts/", "platforms/pc/bin-debug/textures/fonts/"}) {
    std::string xml = Sys::disk->OpenStringFile(dev + out + "tessock.xml");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << out;
    EXPECT_NE(xml.find("\n  <info"), std::string::npos);  // indented
    pugi::xml_node info = doc.child("font").child("info");
    EXPECT_STREQ(info.attribute("face").value(), "tessock");
    EXPECT_STREQ(info.attribute("size").value(), "0");
    EXPECT_STREQ(info.attribute("space").value(), "4");
    EXPECT_STREQ(info.attribute("ls").value(), "0");
    EXPECT_STREQ(info.attribute("caps").value(), "true");
    EXPECT_STREQ(doc.child("font").child("accords").text().get(), "AB.C");
    EXPECT_STREQ(doc.child("font").child("kernings").text().get(), "ha-ha..");
    EXPECT_NE(std::string(doc.child("font").child("pages").text().get()).find("whant use tessock.png"), std::string::npos);
    std::vector<int> ids;
    for (pugi::xml_node c : doc.child("font").child("chars").children("char")) ids.push_back(c.attribute("id").as_int());
    // The order of the char elements is not part of the check, so the ids are sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{65, 66, 68, 97}));
    EXPECT_TRUE(FileSystem::IsFile(dev + out + "tessock.png"));
    // a font without cold material still gets its files
    EXPECT_TRUE(FileSystem::IsFile(dev + out + "grubwick.xml"));
  }

  // The new font was read back and replaced the table's entry.
  ASSERT_TRUE(RastTextField::FONTS.count("tessock"));
  const Font& f = *RastTextField::FONTS.at("tessock");
  EXPECT_TRUE(f.caps);
  // The blank is the info space less the letter spacing, here 4 - 0.
  EXPECT_EQ(f.space, 4);
  EXPECT_EQ(f.letter_spacing, 0);
  ASSERT_NE(f.Glyph(u'B'), nullptr);
  EXPECT_EQ(f.Glyph(u'B')->height, 5);  // the PNG glyph won over pre.xml's
  EXPECT_EQ(f.Glyph(u'B')->GetPixel32(1, 4), 0xFFFFFFFFu);
  EXPECT_EQ(f.Glyph(u'D')->GetPixel32(2, 3), 0x80FFFFFFu);
  EXPECT_EQ(f.glyphs.at(u'a')->GetPixel32(0, 1), 0xFF0000FFu);
  // C has no char element of its own, so its height of 5 can only come from B.png; the B of
  // pre.xml is 3 high.
  EXPECT_EQ(f.Glyph(u'C')->height, 5);  // accords: C draws as B
  EXPECT_EQ(f.Glyph(u'A')->GetPixel32(2, 2), 0xFFFF0000u);
  // With no cold glyphs the font is still registered, just with an empty glyph table.
  EXPECT_EQ(RastTextField::FONTS.at("grubwick")->glyphs.size(), 0u);
  bool order = false;
  // The two messages must be neighbours, not merely in order. Writing i + 1 < size keeps an empty
  // log from wrapping the unsigned size below zero.
  for (size_t i = 0; i + 1 < log.size(); ++i)
    order |= log[i].find("Cold font tessock") != std::string::npos &&
             log[i + 1].find("Ready font tessock is uploading to main folder!") != std::string::npos;
  EXPECT_TRUE(order);
}

TEST_F(Baking, StartModeLoadsActiveFontsAndReportsMissingOnes) {
  // The constructor alone does the loading in this mode. No font files were put in place, so both
  // listed fonts are reported and the table stays empty.
  FontLauncher start(true);
  EXPECT_TRUE(RastTextField::FONTS.empty());
  int dne = 0;
  for (auto& l : log) dne += l.find(" DNE!") != std::string::npos;
  EXPECT_EQ(dne, 2);
  EXPECT_EQ(log.front().find("Initing fonts: tessock,grubwick") != std::string::npos ||
                std::find_if(log.begin(), log.end(), [](const std::string& l) {
                  return l.find("Initing fonts: tessock,grubwick") != std::string::npos;
                }) != log.end(),
            true);
}

TEST_F(Baking, GlyphsArePackedInRowsOfTheAtlasMaker) {
  // 101 + 155 reaches 256, which a row of 256 does not take: the second glyph opens a row.
  const std::string cold = "_sys/fonts/tessock/";
  Put(cold + "65.png", PngEncoder::Encode(Pic(100, 10, 0xFFFF0000)));
  Put(cold + "66.png", PngEncoder::Encode(Pic(155, 10, 0xFF00FF00)));
  Put(cold + "67.png", PngEncoder::Encode(Pic(154, 8, 0xFF0000FF)));
  FontLauncher(false).GenerateFonts();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Sys::disk->OpenStringFile(dev + "resources/textures/fonts/tessock.xml").c_str()));
  std::map<int, std::pair<int, int>> at;
  for (pugi::xml_node c : doc.child("font").child("chars").children("char"))
    at[c.attribute("id").as_int()] = {c.attribute("x").as_int(), c.attribute("y").as_int()};
  EXPECT_EQ(at[65], std::make_pair(0, 0));
  // One pixel separates glyphs both ways: the next x would be 100 + 1 = 101, and the new row
  // starts at 10 + 1 = 11.
  EXPECT_EQ(at[66], std::make_pair(0, 11));
  EXPECT_EQ(at[67], std::make_pair(0, 22));  // 156 + 154 is past 256 as well
  PicturePtr sheet = Sys::disk->OpenPng(dev + "resources/textures/fonts/tessock.png");
  ASSERT_TRUE(sheet);
  // The sheet is trimmed to its contents without the trailing gap: the widest row is 155, and the
  // last row ends at 22 + 8 = 30.
  EXPECT_EQ(sheet->width, 155);
  EXPECT_EQ(sheet->height, 30);
}
