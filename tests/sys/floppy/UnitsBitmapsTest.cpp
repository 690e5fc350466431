#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "amap/Unit.h"
#include "support/PngFile.h"
#include "support/UnitsFixture.h"
#include "sys/floppy/MakeFromSkeleton.h"
#include "sys/floppy/UnitsBitmaps.h"

namespace {
struct UnitPictures : UnitsFixture {
  // A picture whose every pixel tells where it came from: 0xFF, x, y, tag.
  static std::vector<uint32_t> Coded(int w, int h, int tag) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | uint32_t(tag);
    return px;
  }
  void Skin(const std::string& rel, int w, int h, int tag = 0) {
    ASSERT_TRUE(WritePngFile(tmp.path + "app/units/skins/" + rel, w, h, Coded(w, h, tag)));
  }
  static PicturePtr Pic(const std::string& key) {
    auto it = Unit::Bitmaps.find(key);
    return it == Unit::Bitmaps.end() ? nullptr : it->second;
  }
};
}  // namespace

TEST_F(UnitPictures, SkinSequenceStopsAtTheFirstGapAndSizesComeFromSkinZero) {
  App("units/u.xml", R"(<units><unit name="a"/><unit name="none"/><unit name="f"><folder>box</folder></unit></units>)");
  Skin("a.png", 30, 20, 0);
  Skin("a_1.png", 30, 20, 1);
  Skin("a_3.png", 30, 20, 3);
  Skin("box/f.png", 4, 6, 9);
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  EXPECT_TRUE(Logged("[UnitsBitmaps] Loadin bitmaps for all unit"));
  const Unit& a = U("a");
  EXPECT_EQ(a.skins, 1);
  EXPECT_EQ(a.width, 30);
  EXPECT_EQ(a.height, 20);
  EXPECT_EQ(a.pivot_x, 15);
  EXPECT_EQ(a.pivot_y, 10);
  ASSERT_TRUE(Pic("a_0"));
  ASSERT_TRUE(Pic("a_1"));
  EXPECT_EQ(Pic("a_1")->GetPixel32(2, 3), 0xFF020301u);
  EXPECT_FALSE(Pic("a_2"));
  EXPECT_FALSE(Pic("a_3"));
  EXPECT_EQ(U("none").skins, -1);
  EXPECT_EQ(U("f").skins, 0);
  EXPECT_EQ(Pic("f_0")->GetPixel32(3, 5), 0xFF030509u);
}

TEST_F(UnitPictures, WideSheetCutsColumnByColumnAfterTheSkins) {
  App("units/u.xml", R"(<units><unit name="w"><width>16</width><height>16</height></unit>
                              <unit name="only"><width>16</width><height>16</height></unit></units>)");
  Skin("w.png", 16, 16, 7);
  Skin("w_w.png", 64, 32, 1);
  Skin("only_w.png", 40, 16, 1);  // 2.5 cells across: the part cell is dropped
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  EXPECT_EQ(U("w").skins, 8);
  // Skin 1 is column 0 row 0, skin 2 column 0 row 1, skin 3 column 1 row 0; each cell's top-left pixel
  // holds its sheet coordinates.
  EXPECT_EQ(Pic("w_0")->GetPixel32(0, 0), 0xFF000007u);
  EXPECT_EQ(Pic("w_1")->GetPixel32(0, 0), 0xFF000001u);
  EXPECT_EQ(Pic("w_2")->GetPixel32(0, 0), 0xFF001001u);
  EXPECT_EQ(Pic("w_3")->GetPixel32(0, 0), 0xFF100001u);
  EXPECT_EQ(Pic("w_8")->GetPixel32(0, 0), 0xFF301001u);
  EXPECT_EQ(U("only").skins, 1);  // no skin 0, so the sheet's cells are skins 0 and 1
}

TEST_F(UnitPictures, PatternsCutNamedPartsAndMainSetsTheSize) {
  App("units/u.xml", R"(<units><unit name="car"><pattern>car</pattern></unit>
                              <unit name="lost"><pattern>nosuch</pattern></unit>
                              <unit name="van"><pattern>car.v2</pattern></unit></units>)");
  App("units/patterns/car.xml", R"(<cut><main x="0" y="5" w="56" h="20" r="0"/><Spiner x="0" y="0" w="5" h="5"/>
                                     <empty x="1" y="1" w="0" h="4"/></cut>)");
  // A dotted file name is its own pattern, keyed without only its extension.
  App("units/patterns/car.v2.xml", R"(<cut><main x="1" y="2" w="10" h="6"/></cut>)");
  Skin("car.png", 64, 32, 0);
  Skin("van.png", 64, 32, 0);
  Skin("lost.png", 8, 8, 0);
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  const Unit& car = U("car");
  EXPECT_EQ(car.width, 56);
  EXPECT_EQ(car.height, 20);
  EXPECT_EQ(car.pivot_x, 28);
  ASSERT_TRUE(Pic("car_0"));
  EXPECT_EQ(Pic("car_0")->width, 56);
  EXPECT_EQ(Pic("car_0")->GetPixel32(0, 0), 0xFF000500u);
  ASSERT_TRUE(Pic("car_0_spiner"));
  EXPECT_EQ(Pic("car_0_spiner")->GetPixel32(4, 4), 0xFF040400u);
  EXPECT_FALSE(Pic("car_0_empty"));
  EXPECT_EQ(U("lost").skins, 0);
  EXPECT_FALSE(Pic("lost_0"));  // a patterned skin without its pattern gives no pictures
  EXPECT_EQ(U("lost").width, 8);
  ASSERT_TRUE(Pic("van_0"));
  EXPECT_EQ(U("van").width, 10);
  EXPECT_EQ(Pic("van_0")->GetPixel32(0, 0), 0xFF010200u);
}

// A small skeleton: limb "l" (3 x 2) drawn turned by 90 degrees about its top-left corner, a head, and a
// thin limb of 2 x 5 that is drawn but is no body part.
const char* kSkeleton = R"(<bot>
  <settings><bm_width>10</bm_width><bm_height>9</bm_height><body_width>6</body_width><body_height>8</body_height>
    <pivot_x>5</pivot_x><pivot_y>4.5</pivot_y></settings>
  <cut>
    <part name="l" x="0" y="0" width="3" height="2"/>
    <part name="head" x="3" y="0" width="3" height="3"/>
    <part name="thin" x="6" y="0" width="2" height="5"/>
  </cut>
  <frames>
    <frame label="stand_00"><thin x="0" y="0" rotation="0"/><l x="5" y="5" rotation="90"/><ghost x="0" y="0"/></frame>
    <frame label="run_00"><head x="1.05" y="0" rotation="0"/><l x="1" y="1" rotation="0"/></frame>
  </frames>
</bot>)";

TEST_F(UnitPictures, SkeletonCutsLimbsDrawsFramesAndTakesBodyPartsFromSkinZero) {
  App("units/u.xml", R"(<units><unit name="bot"><visual_type>skeleton</visual_type><type>man</type>
                              <width>99</width></unit></units>)");
  App("units/skeletons/man.xml", kSkeleton);
  Skin("bot.png", 8, 5, 0);
  Skin("bot_1.png", 8, 5, 1);
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  const Unit& bot = U("bot");
  EXPECT_EQ(bot.skins, 1);
  EXPECT_EQ(bot.width, 6);  // the skeleton's settings replace the unit's own
  EXPECT_EQ(bot.height, 8);
  EXPECT_EQ(bot.pivot_y, 4.5);
  ASSERT_TRUE(bot.body_parts);
  EXPECT_EQ(bot.total_body_parts, 1);  // "l" is 2 high and "thin" 2 wide: only the head
  ASSERT_EQ(bot.body_parts->size(), 1u);
  EXPECT_EQ((*bot.body_parts)[0].name, "bot_prt_head");
  EXPECT_EQ((*bot.body_parts)[0].w, 3);
  ASSERT_TRUE(Pic("bot_prt_head"));

  for (int skin : {0, 1}) {
    std::string k = "bot_" + std::to_string(skin);
    PicturePtr stand = Pic(k + "_stand_00");
    ASSERT_TRUE(stand) << k;
    EXPECT_EQ(stand->width, 10);
    EXPECT_EQ(stand->height, 9);
    uint32_t t = uint32_t(skin);
    // Turned clockwise about (5, 5): the limb's row 0 runs down column 4, row 1 down column 3.
    EXPECT_EQ(stand->GetPixel32(4, 5), 0xFF000000u | t);
    EXPECT_EQ(stand->GetPixel32(4, 7), 0xFF020000u | t);
    EXPECT_EQ(stand->GetPixel32(3, 5), 0xFF000100u | t);
    EXPECT_EQ(stand->GetPixel32(5, 5), 0u);
    EXPECT_EQ(stand->GetPixel32(2, 5), 0u);
    EXPECT_EQ(stand->GetPixel32(1, 4), 0xFF070400u | t);  // the thin limb is drawn
    PicturePtr run = Pic(k + "_run_00");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GetPixel32(1, 0), 0xFF030000u | t);  // head at x 1.05 lands on whole pixel 1
    EXPECT_EQ(run->GetPixel32(1, 1), 0xFF000000u | t);  // drawn later, over the head
    ASSERT_TRUE(Pic(k + "_head"));
  }
  EXPECT_FALSE(Pic("bot_2_stand_00"));

  // The light cut draws only "stand_00".
  Unit hero("hero", 0, 0, 0, 1, false);
  hero.skins = 0;
  pugi::xml_document doc;
  doc.load_string(kSkeleton);
  Picture skin(8, 5, 0xFF00FF00);
  MakeFromSkeleton light(hero, skin, doc.document_element(), true);
  EXPECT_EQ(light.bm_width, 10);
  EXPECT_TRUE(light.pics.count("hero_0_stand_00"));
  EXPECT_FALSE(light.pics.count("hero_0_run_00"));
  EXPECT_FALSE(light.pics.count("hero_0_head"));  // only units of type "man" get a head picture
}

TEST_F(UnitPictures, MissingSkeletonGivesNoFrames) {
  App("units/u.xml", R"(<units><unit name="z"><visual_type>skeleton</visual_type><type>zom</type></unit></units>)");
  Skin("z.png", 8, 8, 0);
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  EXPECT_EQ(U("z").skins, 0);
  EXPECT_TRUE(Unit::Bitmaps.empty());
}

TEST_F(UnitPictures, ShippedManFramesHaveEveryLabel) {
  Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
  Sys::disk.Drop();
  Sys::disk.Make();
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  std::vector<std::string> labels = {"stand_00", "up_00", "down_00", "hang_00"};
  for (int i = 0; i < 6; ++i) labels.push_back("run_0" + std::to_string(i));
  for (int i = 0; i < 4; ++i) labels.push_back("climb_0" + std::to_string(i));
  for (const char* unit : {"zomrouge", "susolder", "zombie"})
    for (const std::string& l : labels) {
      PicturePtr p = Pic(std::string(unit) + "_0_" + l);
      ASSERT_TRUE(p) << unit << " " << l;
      int lit = 0;
      for (uint32_t px : p->pixels) lit += (px >> 24) != 0;
      EXPECT_GT(lit, 60) << unit << " " << l;
    }
  EXPECT_TRUE(Pic("zombie_1_run_03"));
  EXPECT_TRUE(Pic("zomrouge_0_head"));
  EXPECT_EQ(U("zomrouge").width, 10);
  EXPECT_EQ(U("jeep").width, 56);
  EXPECT_TRUE(Pic("jeep_0_spiner"));
  EXPECT_TRUE(Pic("heli_0_top_0"));
  EXPECT_TRUE(Pic("heli_0_tail"));
  EXPECT_EQ(U("lootbox").skins, 3);
  EXPECT_EQ(U("chekpoint").skins, 1);
  EXPECT_EQ(U("button").skins, 1);
}
