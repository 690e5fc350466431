/*
 * Checks phrase look-up by language, from XML files on disk through the table behind Lan::Go and
 * Lan::Ro, the long texts of Lan::BigGo, and the raster text fields that show phrases. The fixture
 * points the device folders at a temporary folder and writes three small phrase files there; a
 * test then calls Lan::SetLaguage, which rebuilds the table, before it looks anything up. The last
 * test does the same over the shipped phrases and fonts. Sys, Device and RastTextField hold static
 * state shared by the tests, so it is reset around them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Lan.h"
#include "sys/QvConnector.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/FontLauncher.h"
#include "sys/fonts/RastTextField.h"

namespace {
// The frase attribute is the key and each child element is one language. The entries hold the odd
// cases: a key with a capital, an empty French text, a key with English alone, and an element not
// called line.
const char* kMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<langos>
  <line frase="hello_World"><en>Hi</en><ru>Привет</ru><fr></fr></line>
  <line frase="set_bt"><en>Set button: *</en><ru>Кнопка: *</ru></line>
  <line frase="two"><en>* and *</en><ru>* и *</ru></line>
  <line frase="bt_fire"><en>Fire</en><ru>Огонь</ru></line>
  <line frase="only_en"><en>English</en></line>
  <item frase="any_name"><en>Any element is a line</en></item>
</langos>)";
// The pre attribute goes in front of the key and the result is lower-cased, so this phrase is
// found as "skill_shine".
const char* kSkills = R"(<langos pre="skill_"><line frase="Shine"><en>Flashlight</en><ru>Фонарик</ru></line></langos>)";
// The capitals in the key matter, because BigGo compares the name exactly.
const char* kBig = R"(<langos><line frase="Long_One"><en>A long text</en><ru>Длинный текст</ru></line></langos>)";

struct LanFixture : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  void SetUp() override {
    Sys::ResetForTests();
    Sys::name_tech = "grubwick";
    // The sink keeps a pointer to this fixture, so it must not be called once the fixture is gone.
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Device::Facts().language = "en";
    Sys::connector.Adopt(new QvConnector());
    Sys::disk.Make();
    Sys::settings.Make();
    Put("app/strings/menu.xml", kMenu);
    Put("app/strings/sub/skills.xml", kSkills);
    Put("app/strings/big.xml", kBig);
  }
  void TearDown() override {
    Device::Facts().language = "en";
    RastTextField::ResetForTests();
    Sys::ResetForTests();
  }
  // A failed write ends only Put, since ASSERT_TRUE returns from the function it stands in; the
  // calling test runs on with the failure recorded.
  void Put(const std::string& rel, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + rel, text)); }
  // Reads the file again on each call, so the tests compare what reached the disk and not the
  // settings in memory.
  std::string SavedSettings() { return Sys::disk->OpenStringFile(Sys::disk->settings_file); }
};
}  // namespace

// A forced language wins over the stored one, and "auto" takes the device language if it is
// supported, otherwise the first supported one: device "de" gives "en". A stored "fr" is not kept
// and does not fall back to the device either: with device "ru" it still gives "en".
TEST_F(LanFixture, AutoTakesDeviceLanguageOrFirstSupportedAndSaves) {
  struct Case {
    const char* stored;
    const char* device;
    const char* force;
    const char* want;
  } cases[] = {{"auto", "de", "", "en"}, {"auto", "ru", "", "ru"}, {"auto", "en", "ru", "ru"}, {"ru", "en", "", "ru"},
               {"fr", "ru", "", "en"}};
  for (const Case& c : cases) {
    Sys::settings->language = c.stored;
    Device::Facts().language = c.device;
    Lan::SetLaguage(c.force);
    EXPECT_EQ(Lan::Current(), c.want) << c.stored << "/" << c.device << "/" << c.force;
    EXPECT_EQ(Sys::settings->language, c.want);
    // The quotes are part of the search, so that "en" is not found inside a longer word of the
    // file.
    EXPECT_NE(SavedSettings().find(std::string("\"") + c.want + "\""), std::string::npos) << SavedSettings();
  }
  bool logged = false;
  // The log gathers the lines of all five cases, so the message is looked for anywhere in it.
  for (auto& l : log) logged |= l == "[Lan] EN";
  EXPECT_TRUE(logged);
}

TEST_F(LanFixture, GoRoAndKeysOfPrefixesAndLowerCase) {
  Lan::SetLaguage("en");
  EXPECT_EQ(Lan::Go("hello_world"), "Hi");
  EXPECT_EQ(Lan::Go("hello_World"), "hello_World");  // look-ups are not lower-cased
  // A key that is not in the table comes back as its own text.
  EXPECT_EQ(Lan::Go("hello"), "hello");
  EXPECT_EQ(Lan::Go("skill_shine"), "Flashlight");  // prefix from the sub-folder's file
  EXPECT_EQ(Lan::Go("any_name"), "Any element is a line");
  EXPECT_EQ(Lan::Go("long_one"), "long_one");  // big.xml is not in the table
  // Ro looks up both keys and puts the second text in place of the star in the first.
  EXPECT_EQ(Lan::Ro("set_bt", "bt_fire"), "Set button: Fire");
  // Only the first star is replaced, so "* and *" becomes "Fire and *".
  EXPECT_EQ(Lan::Ro("two", "bt_fire"), "Fire and *");
  EXPECT_EQ(Lan::Ro("bt_fire", "two"), "Fire");
  // "nokey*" is no key, so it stands for itself, and its star is still filled.
  EXPECT_EQ(Lan::Ro("nokey*", "bt_fire"), "nokeyFire");

  Lan::SetLaguage("ru");
  EXPECT_EQ(Lan::Go("hello_world"), "Привет");
  EXPECT_EQ(Lan::Go("only_en"), "");  // the key is there, its Russian text is not
  EXPECT_EQ(Lan::Ro("set_bt", "bt_fire"), "Кнопка: Огонь");
}

// The file is rewritten between calls to show that BigGo keeps no copy. The failures differ: an
// unknown name or a missing file gives an empty text, while a file that does not parse gives the
// name back.
TEST_F(LanFixture, BigGoReadsEveryCallAndMatchesExactly) {
  Lan::SetLaguage("ru");
  EXPECT_EQ(Lan::BigGo("Long_One"), "Длинный текст");
  EXPECT_EQ(Lan::BigGo("long_one"), "");
  Put("app/strings/big.xml", R"(<langos><line frase="Long_One"><en>Changed</en></line></langos>)");
  Lan::SetLaguage("en");
  EXPECT_EQ(Lan::BigGo("Long_One"), "Changed");
  Put("app/strings/big.xml", "<langos><line");
  EXPECT_EQ(Lan::BigGo("Long_One"), "Long_One");  // a text that does not parse gives the name
  FileSystem::Remove(tmp.path + "app/strings/big.xml");
  EXPECT_EQ(Lan::BigGo("Long_One"), "");
}

TEST_F(LanFixture, BrokenFileIsSkippedAndMissingFolderLeavesKeys) {
  // The line itself is complete and only the closing root tag is missing, yet nothing of the file
  // may enter the table.
  Put("app/strings/broken.xml", "<langos><line frase=\"x\"><en>X</en>");
  Lan::SetLaguage("en");
  EXPECT_EQ(Lan::Go("hello_world"), "Hi");
  EXPECT_EQ(Lan::Go("x"), "x");
  std::filesystem::remove_all(tmp.path + "app/strings");
  // The table is rebuilt here, so phrases from the earlier load must not survive the loss of the
  // folder.
  Lan::SetLaguage("en");
  EXPECT_TRUE(Lan::Table().empty());
  EXPECT_EQ(Lan::Go("hello_world"), "hello_world");
}

TEST_F(LanFixture, RasterTextLooksUpKeysOnlyOnceScalesExist) {
  Lan::SetLaguage("en");
  Picture sheet(4, 4, 0xFFFFFFFF);
  pugi::xml_document doc;
  // The font has just the glyphs 72 and 105, "H" and "i", which is all that the translated text
  // "Hi" needs.
  doc.load_string(R"(<font><info face="f" space="3" ls="1"/><chars>
    <char id="72" x="0" y="0" width="2" height="4"/><char id="105" x="0" y="0" width="1" height="4"/></chars></font>)");
  Font::Build(doc, sheet);
  RastTextField before("hello_world");
  EXPECT_EQ(before.GetText(), "hello_world");
  // The constructor reads this switch, so the field made above keeps the bare key while the next
  // one is translated.
  RastTextField::USE_LANGO = true;
  RastTextField after("hello_world");
  EXPECT_EQ(after.GetText(), "Hi");
  EXPECT_EQ(after.NumChildren(), 2);
  after.Text("hello_world");  // the setter shows its text unchanged
  EXPECT_EQ(after.GetText(), "hello_world");
}

// The shipped phrases: every key has an English and a Russian text, and both fonts draw every character of
// them without the missing-glyph block.
TEST(ShippedData, PhrasesHaveBothLanguagesAndFontsCoverThem) {
  TempFolder tmp;
  Sys::ResetForTests();
  RastTextField::ResetForTests();
  Sys::name_tech = "grubwick";
  // Phrases and fonts are read from the source data, while the documents folder is a temporary
  // one.
  Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
  Device::Facts().folder_documents = tmp.path;
  Sys::connector.Adopt(new QvConnector());
  Sys::disk.Make();
  Sys::settings.Make();
  FontLauncher fonts(true);
  ASSERT_EQ(RastTextField::FONTS.size(), 2u);
  EXPECT_EQ(RastTextField::defaultFont, "tessock");
  EXPECT_TRUE(RastTextField::FONTS.at("grubwick")->caps);

  // Gathers each gap as font:key:character, so that one failure reports the number of gaps and the
  // first of them.
  std::vector<std::string> missing;
  size_t en_keys = 0;
  for (const char* lang : {"en", "ru"}) {
    Lan::SetLaguage(lang);
    // English comes first and sets the count that Russian must match.
    if (std::string(lang) == "en") en_keys = Lan::Table().size();
    EXPECT_EQ(Lan::Table().size(), en_keys);
    for (const auto& [key, text] : Lan::Table()) {
      EXPECT_FALSE(text.empty()) << key << " in " << lang;
      for (const auto& [name, font] : RastTextField::FONTS) {
        // Spaces and line breaks need no glyph and are passed over.
        for (char16_t u : Font::Units(text))
          if (u != u' ' && u != u'\n' && !font->Glyph(u)) missing.push_back(name + ":" + key + ":" + Font::Utf8(u));
      }
    }
    EXPECT_FALSE(Lan::BigGo("ed_cln_wrn").empty());
  }
  // Without this lower bound an empty table would pass, as the loops above would have nothing to
  // check.
  EXPECT_GT(en_keys, 120u);
  for (const char* key : {"loading_1", "loading_2", "loading_3", "loading_4", "loading_5", "igh_fail_9", "skill_reborn",
                          "skill_desc_gunman", "season_rogue", "set_bt", "yours_wear", "ed_open"})
    EXPECT_TRUE(Lan::Table().count(key)) << key;
  EXPECT_TRUE(missing.empty()) << missing.size() << " first " << (missing.empty() ? "" : missing[0]);
  // These symbols must be drawable even if no phrase contains them. Only the first unit of each is
  // looked up.
  for (const char* sym : {"<", ">", "+", "$", "*", "\xE2\x80\xA2", "\xE2\x99\xA5", "\xF0\x9F\x92\x80"})
    for (const auto& [name, font] : RastTextField::FONTS)
      EXPECT_NE(font->Glyph(Font::Units(sym)[0]), nullptr) << name << " " << sym;

  // A golden hash of a wrapped two-language paragraph in both fonts: any change of the shipped fonts or of
  // the layout shows here.
  uint64_t hash = 1469598103934665603ull;
  for (const char* font : {"tessock", "grubwick"}) {
    RastTextField t("Make Pew-pew, not war.\nПиу-пиу, а не война! 0123456789 \xE2\x80\xA2\xF0\x9F\x92\x80", 90, 0,
                    RastFontStyle(font, 0xFFD400));
    PicturePtr p = t.Compose();
    // The size goes into the hash as one number, so equal pixels in another shape give another
    // result: 90 x 20 would add 5898260. The unsigned product wraps at 64 bits by definition.
    hash = (hash ^ uint64_t(p->width * 65536 + p->height)) * 1099511628211ull;
    for (uint32_t px : p->pixels) hash = (hash ^ px) * 1099511628211ull;
  }
  // The value also depends on the order of the two fonts in the loop, because the hash runs on
  // from one to the other.
  EXPECT_EQ(hash, 9810363507801079121ull);
  RastTextField::ResetForTests();
  Sys::ResetForTests();
}
