/*
 * Tests the tile catalogue from XML to pictures, mostly on small files written into a temporary
 * folder and at the end on the shipped data. A test writes its files, runs Bit::AllBitsLoader to
 * fill Bit::Bits and, where pictures matter, BitBitmapReader to fill Bit::BitsBitmaps, in that
 * order, since the sheets are cut for bits already loaded. Both tables are static, so the fixture
 * empties them around each test. Log lines are caught in a vector and searched by Logged.
 */
#include <gtest/gtest.h>

#include <set>

#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/PngFile.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/BitBitmapReader.h"

namespace {
struct BitFixture : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  void SetUp() override {
    Sys::ResetForTests();
    Sys::name_tech = "grubwick";
    // The folders are set before the disk is made, an order the shipped-data test repeats with its
    // own folder.
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Sys::disk.Make();
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Bit::Bits.clear();
    Bit::BitsBitmaps.clear();
  }
  void TearDown() override {
    // The tables outlive the fixture, so bits left here would be counted by the next test.
    Bit::Bits.clear();
    Bit::BitsBitmaps.clear();
    Sys::ResetForTests();
  }
  // A failed ASSERT ends this helper alone, not the test calling it; the failure is still
  // recorded.
  void App(const std::string& rel, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + "app/" + rel, text)); }
  void User(const std::string& rel, const std::string& text) {
    // The user folder is taken from the disk, so this works only once SetUp has made it.
    ASSERT_TRUE(FileSystem::WriteAtomic(Sys::disk->folder_user + rel, text));
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  const Bit& B(const std::string& key) {
    // A missing key fails the expectation and yields a blank bit, so the checks that follow can
    // still run instead of reading past the end.
    static Bit none;
    auto it = Bit::Bits.find(key);
    EXPECT_NE(it, Bit::Bits.end()) << key;
    return it == Bit::Bits.end() ? none : *it->second;
  }
};
}  // namespace

// Covers how a definition is put together: group settings first, the bit's own values over them,
// and keys made of the pack folder and the name in lower case.
TEST_F(BitFixture, CatalogueGroupsBooleansProtectedNamesAndUserKeys) {
  App("bits/_groups/walls.xml", R"(<bits>
    <!-- shared settings -->
    <bit name="Brick"><solid>true</solid><mass>1900</mass><material>stone</material><hp>100</hp></bit>
    <bit name="ladders"><tag>ladder</tag><ladder>true</ladder></bit>
  </bits>)");
  App("bits/wls/basic.xml", R"(<bits>
    <bit name="Red" group="BRICK"><hp>50</hp></bit>
    <bit name="loner" group="nosuch"><Width>14</Width><id>99</id><pack>evil</pack><name>x</name><height>7.9</height></bit>
    <bit name="b1"><solid>TRUE</solid><fire>tru</fire><logic>yes</logic><particles>1</particles></bit>
    <bit name="b2"><solid>True1</solid><fire>no</fire><mass>heavy</mass><friction> 0.25 </friction><unknown>1</unknown></bit>
    <bit name="softback"><hp>1</hp></bit>
    <bit name="softback"><hp>2</hp></bit>
    <bit name="lad" group="ladders"/>
  </bits>)");
  // The capital G checks that a groups folder inside a pack is recognised in any case; its bit
  // must not reach the catalogue.
  App("bits/wls/_Groups/hidden.xml", R"(<bits><bit name="nope"/></bits>)");
  User("bits/mine/box.xml", R"(<bits><bit name="Crate"><hp>5</hp></bit></bits>)");
  Bit::AllBitsLoader();

  // Six from the pack wls (red, loner, b1, b2, softback, lad) and the user's crate; the second
  // softback replaces the first, and "nope" is not loaded.
  EXPECT_EQ(Bit::Bits.size(), 7u);
  const Bit& red = B("wls.red");
  // The bit's own 50 beats the 100 of its group, while solid, mass and material come from the
  // group. "BRICK" finds "Brick" because group names are compared without case.
  EXPECT_EQ(red.hp, 50);
  EXPECT_TRUE(red.solid);
  EXPECT_EQ(red.mass, 1900);
  EXPECT_EQ(red.material, "stone");
  EXPECT_EQ(red.group, "brick");
  EXPECT_EQ(red.basic_name, "red");
  EXPECT_EQ(red.pack, "wls");
  EXPECT_EQ(red.file, "basic");
  EXPECT_TRUE(red.basic);
  // A definition's body never turns, and its unset parameter text reads as empty.
  EXPECT_EQ(red.on_type, OnS::BIT);
  EXPECT_FALSE(red.allow_rotation);
  EXPECT_EQ(red.script, "");

  const Bit& loner = B("wls.loner");
  // Written as "Width" in the file, so element names are read without regard to case.
  EXPECT_EQ(loner.width, 14);
  // 7.9 is cut to 7, not rounded.
  EXPECT_EQ(loner.height, 7);
  // The file also sets id, pack and name, but these belong to the loader: "evil", "x" and 99 are
  // ignored. The unknown group costs nothing but its settings.
  EXPECT_EQ(loner.pack, "wls");
  EXPECT_EQ(loner.name, "wls.loner");
  EXPECT_FALSE(loner.solid);
  EXPECT_NE(loner.id, 99);

  const Bit& b1 = B("wls.b1");
  // Accepted as true: "TRUE", "tru", "yes" and "1".
  EXPECT_TRUE(b1.solid && b1.fire && b1.logic && b1.particles);
  const Bit& b2 = B("wls.b2");
  // "True1" is not a true word, although it begins with one.
  EXPECT_FALSE(b2.solid || b2.fire);
  // A number that does not parse reads as 0, whereas blanks around 0.25 do no harm.
  EXPECT_EQ(b2.mass, 0);
  EXPECT_EQ(b2.friction, 0.25);

  // Of two bits with one name the later in the file wins.
  EXPECT_EQ(B("wls.softback").hp, 2);
  EXPECT_EQ(B("wls.lad").tag, "ladder");
  // Keys of user bits start with "@", which keeps a user pack from taking the place of a built-in
  // one of the same name.
  const Bit& crate = B("@mine.crate");
  EXPECT_FALSE(crate.basic);
  EXPECT_EQ(crate.pack, "mine");
  EXPECT_EQ(crate.hp, 5);
  EXPECT_EQ(Bit::Bits.count("wls.nope"), 0u);
  EXPECT_TRUE(Logged("[Game.Executer] Total bits 8"));  // both softbacks count

  Bit::SetBitTags();
  // Red has no tag text and is solid, which makes it a wall; lad gets its tag from the text
  // inherited from its group, and softback has neither and stays at 0.
  EXPECT_EQ(B("wls.red").tag_id, Tags::WALL);
  EXPECT_EQ(B("wls.lad").tag_id, Tags::LADDER);
  EXPECT_EQ(B("wls.softback").tag_id, 0);
}

// Each bad file costs its own contents and nothing else: loading goes on with the next, for groups
// as well as for bits.
TEST_F(BitFixture, BadFilesAreSkippedOneByOne) {
  App("bits/_groups/bad.xml", "<bits><bit name=\"g\">");
  App("bits/_groups/good.xml", "<bits><bit name=\"g2\"><hp>9</hp></bit></bits>");
  // The bit is complete but the root is not closed; nothing of such a file may be taken over.
  App("bits/a/broken.xml", "<bits><bit name=\"x\"><hp>1</hp></bit>");
  // The length is given because the bytes contain zeros, at which a plain C string would end. It
  // counts 11 written bytes and the closing zero.
  App("bits/a/garbage.xml", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12));
  App("bits/a/empty.xml", "");
  App("bits/b/fine.xml", "<bits><bit name=\"ok\" group=\"g2\"/><bit name=\"ok2\" group=\"g\"/></bits>");
  Bit::AllBitsLoader();
  ASSERT_EQ(Bit::Bits.size(), 2u);
  EXPECT_EQ(B("b.ok").hp, 9);
  // Group "g" was in the file that failed, so the bit loads without its settings.
  EXPECT_EQ(B("b.ok2").hp, 0);
  EXPECT_TRUE(Logged("[ErrorCatcher]"));
  // The errors also reach a log file in the user folder, with different texts for the group stage
  // and the bit stage.
  std::string errors = Sys::disk->OpenStringFile(Sys::disk->folder_user + "errorlog.txt");
  EXPECT_NE(errors.find("Group bits error reading"), std::string::npos);
  EXPECT_NE(errors.find("Bits error reading"), std::string::npos);
}

TEST_F(BitFixture, RemoveNonDraweblDropsSizelessBits) {
  App("bits/p/x.xml", R"(<bits><bit name="a"><width>16</width><height>16</height></bit><bit name="b"><width>16</width></bit></bits>)");
  Bit::AllBitsLoader();
  // The id is given out by the loader and must be read before the removal, as the log line checked
  // below contains it.
  int id = B("p.b").id;
  Bit::RemoveNonDrawebl();
  EXPECT_EQ(Bit::Bits.count("p.a"), 1u);
  EXPECT_EQ(Bit::Bits.count("p.b"), 0u);
  // Bit b has a width of 16 but no height, so one missing side is enough to be removed.
  EXPECT_TRUE(Logged("[***] BitFilter <" + std::to_string(id) + ": p.b> bit will be removed. No wide(16) or hight (0)"));
}

namespace {
std::vector<uint32_t> Fill(int w, int h, uint32_t c) { return std::vector<uint32_t>(size_t(w) * h, c); }
}  // namespace

// Each sheet is painted so that a pixel's colour tells which cell it was cut from. Pictures are
// stored under the bit's id, an edge code and a skin number, as in "_15_0", and tops under "_t"
// and their index.
TEST_F(BitFixture, SpritesCutSheetsIntoSkinsEdgesAndTops) {
  const std::string sp = tmp.path + "app/bits/s/sprites/";
  App("bits/s/s.xml", R"(<bits>
    <bit name="plain"/>
    <bit name="wide"><width>16</width><height>16</height></bit>
    <bit name="sixteen"/>
    <bit name="both"/>
    <bit name="three"/>
    <bit name="topped"><solid>true</solid></bit>
    <bit name="softtop"/>
    <bit name="narrow"><width>14</width></bit>
    <bit name="small"/>
    <bit name="ghost"/>
  </bits>)");
  ASSERT_TRUE(WritePngFile(sp + "plain.png", 16, 16, Fill(16, 16, 0xFF112233)));
  ASSERT_TRUE(WritePngFile(sp + "wide.png", 16, 16, Fill(16, 16, 0xFF000001)));
  std::vector<uint32_t> wide(64 * 16);
  // Four columns of 16 pixels, coloured 0xFF000010 to 0xFF000013 from left to right.
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 16; ++y) wide[y * 64 + x] = 0xFF000010 + x / 16;
  ASSERT_TRUE(WritePngFile(sp + "wide_w.png", 64, 16, wide));
  std::vector<uint32_t> s16(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) s16[y * 64 + x] = 0xFF000100 + (y / 16) * 4 + x / 16;  // cell number
  ASSERT_TRUE(WritePngFile(sp + "sixteen_s16.png", 64, 64, s16));
  ASSERT_TRUE(WritePngFile(sp + "both.png", 16, 16, Fill(16, 16, 0xFFABCDEF)));
  ASSERT_TRUE(WritePngFile(sp + "both_s16.png", 64, 64, s16));
  // Three cells of 16 x 16 one above the other, ending in 0, 1 and 2.
  std::vector<uint32_t> v3(16 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 16; ++x) v3[y * 16 + x] = 0xFF00F000 + y / 16;
  ASSERT_TRUE(WritePngFile(sp + "three_v3.png", 16, 48, v3));
  ASSERT_TRUE(WritePngFile(sp + "topped.png", 16, 16, Fill(16, 16, 0xFF222222)));
  // At 16 pixels each, 48 give three tops, 5 pixels high.
  ASSERT_TRUE(WritePngFile(sp + "topped_top.png", 48, 5, Fill(48, 5, 0xFF00FF00)));
  ASSERT_TRUE(WritePngFile(sp + "softtop.png", 16, 16, Fill(16, 16, 0xFF222222)));
  ASSERT_TRUE(WritePngFile(sp + "softtop_top.png", 48, 5, Fill(48, 5, 0xFF00FF00)));
  ASSERT_TRUE(WritePngFile(sp + "narrow.png", 16, 16, Fill(16, 16, 0xFF333333)));
  ASSERT_TRUE(WritePngFile(sp + "small.png", 10, 14, Fill(10, 14, 0xFF444444)));
  Bit::AllBitsLoader();
  // The work is done in the constructor; the temporary object is not needed afterwards. It has to
  // follow the loader, whose bits it looks up pictures for.
  BitBitmapReader();
  // Gives null for a key that is not there, so a test can also check that a picture was not made.
  auto pic = [](const Bit& b, const std::string& suffix) -> PicturePtr {
    auto it = Bit::BitsBitmaps.find(std::to_string(b.id) + suffix);
    return it == Bit::BitsBitmaps.end() ? nullptr : it->second;
  };

  const Bit& plain = B("s.plain");
  EXPECT_EQ(plain.skins, 0);
  EXPECT_EQ(plain.edge_type, Edges::NONE);
  // The pivot is the middle of the picture, 16 / 2, and a picture as large as the cell needs no
  // offset.
  EXPECT_EQ(plain.pivot_x, 8);
  EXPECT_EQ(plain.pivot_y, 8);
  EXPECT_EQ(plain.off_x, 0);
  ASSERT_TRUE(pic(plain, "_15_0"));
  EXPECT_EQ(pic(plain, "_15_0")->GetPixel32(3, 3), 0xFF112233u);

  const Bit& w = B("s.wide");
  // The strip's four columns become skins 1 to 4, so skin 4 shows the last column, 0xFF000013.
  EXPECT_EQ(w.skins, 4);
  ASSERT_TRUE(pic(w, "_15_4"));
  EXPECT_EQ(pic(w, "_15_1")->GetPixel32(0, 0), 0xFF000010u);
  EXPECT_EQ(pic(w, "_15_4")->GetPixel32(15, 15), 0xFF000013u);

  const Bit& s = B("s.sixteen");
  EXPECT_EQ(s.width, 16);
  EXPECT_EQ(s.height, 16);
  EXPECT_EQ(s.skins, 0);
  EXPECT_EQ(s.edge_type, Edges::FULL);
  // Edge code of each sheet cell, counted row by row from the top left. Each code from 0 to 15
  // occurs once; cell 6 holds code 15, which is why "_15_0" below reads 0xFF000106.
  const int codes[16] = {0, 6, 7, 3, 2, 14, 15, 11, 10, 12, 13, 9, 8, 4, 5, 1};
  for (int cell = 0; cell < 16; ++cell) {
    PicturePtr p = pic(s, "_" + std::to_string(codes[cell]) + "_0");
    ASSERT_TRUE(p) << codes[cell];
    EXPECT_EQ(p->GetPixel32(5, 5), 0xFF000100u + cell) << codes[cell];
  }
  EXPECT_EQ(pic(s, "_15_0")->GetPixel32(0, 0), 0xFF000106u);

  const Bit& both = B("s.both");
  // Here the single picture takes skin 0 and the sheet moves to skin 1; without the single picture
  // the same sheet was skin 0 of "sixteen".
  EXPECT_EQ(both.skins, 1);
  EXPECT_EQ(pic(both, "_15_0")->GetPixel32(0, 0), 0xFFABCDEFu);
  EXPECT_EQ(pic(both, "_15_1")->GetPixel32(0, 0), 0xFF000106u);

  const Bit& three = B("s.three");
  EXPECT_EQ(three.edge_type, Edges::V3);
  EXPECT_EQ(three.width, 16);
  EXPECT_EQ(three.height, 16);
  EXPECT_EQ(three.skins, 0);
  // From top to bottom the cells get the codes 16, 15 and 14, so the middle piece shares its code
  // with a plain bit's picture.
  EXPECT_EQ(pic(three, "_16_0")->GetPixel32(0, 0), 0xFF00F000u);
  EXPECT_EQ(pic(three, "_15_0")->GetPixel32(0, 0), 0xFF00F001u);
  EXPECT_EQ(pic(three, "_14_0")->GetPixel32(0, 0), 0xFF00F002u);

  const Bit& topped = B("s.topped");
  EXPECT_EQ(topped.tops, 3);
  // The offset is minus the height of the sheet, lifting the top above the tile.
  EXPECT_EQ(topped.top_off, -5);
  ASSERT_TRUE(pic(topped, "_t2"));
  EXPECT_EQ(pic(topped, "_t2")->width, 16);
  // A top is cut as a full 16 x 16 cell although its sheet has 5 rows, so rows 0 to 4 hold colour
  // and the rest stay clear.
  EXPECT_EQ(pic(topped, "_t2")->height, 16);
  EXPECT_EQ(pic(topped, "_t2")->GetPixel32(0, 4), 0xFF00FF00u);
  EXPECT_EQ(pic(topped, "_t2")->GetPixel32(0, 5), 0u);  // past the sheet: transparent
  EXPECT_FALSE(pic(topped, "_t3"));
  // The same two files as for "topped", but the bit is not solid, and then no tops are made.
  EXPECT_EQ(B("s.softtop").tops, 0);
  EXPECT_FALSE(pic(B("s.softtop"), "_t0"));

  const Bit& narrow = B("s.narrow");
  // A width given in the definition stays, even though the picture is 16 wide; (16 - 14) / 2 = 1
  // centres it in the cell.
  EXPECT_EQ(narrow.width, 14);
  EXPECT_EQ(narrow.off_x, 1);
  EXPECT_EQ(narrow.off_y, 0);
  const Bit& small = B("s.small");
  EXPECT_EQ(small.pivot_x, 5);
  EXPECT_EQ(small.pivot_y, 7);
  // The 10 x 14 picture is centred in a 16 x 16 cell: (16 - 10) / 2 = 3 and (16 - 14) / 2 = 1.
  EXPECT_EQ(small.off_x, 3);
  EXPECT_EQ(small.off_y, 1);
  // "ghost" has neither a picture nor a size and is gone from the catalogue after the reading.
  EXPECT_EQ(Bit::Bits.count("s.ghost"), 0u);
  EXPECT_TRUE(Logged("[Map.BitmapReader] Getting all bitmaps"));
}

TEST_F(BitFixture, SpriteFoldersOfBuiltInUserAndDeveloperBits) {
  Bit basic, user;
  basic.pack = "wls";
  user.pack = "mine";
  user.basic = false;
  EXPECT_EQ(BitBitmapReader::SpriteFolder(basic), tmp.path + "app/bits/wls/sprites/");
  EXPECT_EQ(BitBitmapReader::SpriteFolder(user), Sys::disk->folder_user + "bits/mine/sprites/");
  // Debug mode moves the sprites of built-in bits to the developer folder; those of user bits stay
  // where they were.
  Sys::DEBUG = true;
  Sys::disk->folder_dev = tmp.path + "dev/";
  EXPECT_EQ(BitBitmapReader::SpriteFolder(basic), tmp.path + "dev/resources/bits/wls/sprites/");
  EXPECT_EQ(BitBitmapReader::SpriteFolder(user), Sys::disk->folder_user + "bits/mine/sprites/");
}

TEST_F(BitFixture, ShippedBitsCoverEverySheetTagAndMaterial) {
  // The disk from SetUp was made for the temporary folder, so the system layer is reset and a new
  // disk made on the shipped data.
  Device::Facts().folder_app = GW_TEST_DATA_DIR;
  Sys::ResetForTests();
  Sys::name_tech = "grubwick";
  Sys::disk.Make();
  Bit::AllBitsLoader();
  BitBitmapReader();
  std::set<int> edges, tags;
  std::set<std::string> materials;
  bool tops = false, wide = false, logic = false;
  for (auto& [k, b] : Bit::Bits) {
    edges.insert(b->edge_type);
    materials.insert(b->material);
    tops |= b->tops > 0;
    // A bit with skins but no edges, the case made by a "_w" strip.
    wide |= b->skins > 0 && b->edge_type == 0;
    logic |= b->logic && b->pack == "lgc";
  }
  Bit::SetBitTags();
  // A second loop, because tag_id is filled in by SetBitTags just above.
  for (auto& [k, b] : Bit::Bits) tags.insert(b->tag_id);
  // Edge types are compared as an exact set, so a new kind of sheet in the data fails here;
  // materials and tags need only include the listed ones.
  EXPECT_EQ(edges, (std::set<int>{0, 3, 15}));
  for (const char* m : {"steel", "wood", "meat", "stone", "dirt"}) EXPECT_TRUE(materials.count(m)) << m;
  for (int t : {1, 2, 3, 10, 11, 12, 13, 14}) EXPECT_TRUE(tags.count(t)) << t;
  EXPECT_TRUE(tops && wide && logic);
  ASSERT_TRUE(Bit::Find("grf.blds1"));
  EXPECT_EQ(Bit::Find("grf.blds1")->width, 32);
  EXPECT_EQ(Bit::Find("lgc.aaa")->on_load, "map start");
  EXPECT_EQ(Bit::Find("wls.brick")->mass, 1900);
  // A door placed on the cell over a floor stands on the floor and is taller than the frame a hero is drawn
  // in: its picture ends where that cell ends and reaches into the cell above.
  const BitPtr door = Bit::Find("drs.cavehoblin");
  ASSERT_TRUE(door);
  // pivot_y + off_y is where the middle of the picture lies in the cell; half the height further
  // down must be 16, the cell's lower edge.
  EXPECT_DOUBLE_EQ(door->pivot_y + door->off_y + door->height / 2.0, 16);
  const std::string man = Sys::disk->OpenStringFile(std::string(GW_TEST_DATA_DIR) + "units/skeletons/man.xml");
  const size_t at = man.find("<bm_height>");
  ASSERT_NE(at, std::string::npos);
  // The tag is 11 characters long, so the number starts right behind it, and atoi stops at the
  // next tag.
  const int hero_h = std::atoi(man.c_str() + at + 11);
  const PicturePtr& door_pic = Bit::BitsBitmaps.at(std::to_string(door->id) + "_15_0");
  // Starting at the full height makes a wholly transparent picture count as having no ink, which
  // fails the comparison below.
  int ink_top = door_pic->height;
  for (int y = 0; y < door_pic->height; ++y)
    for (int x = 0; x < door_pic->width; ++x)
      if (door_pic->GetPixel32(x, y) >> 24) ink_top = std::min(ink_top, y);
  EXPECT_GT(door_pic->height - ink_top, hero_h);

  // The shipped episode places every tile it names from the shipped catalogue.
  Map m;
  // The map names tiles by their catalogue keys, so it is read after the bits are loaded; an
  // unknown key would leave the log line checked next.
  ASSERT_TRUE(m.ReadMap(Sys::disk->OpenStringFile(std::string(GW_TEST_DATA_DIR) + "maps/zomtober/1.xml")));
  EXPECT_FALSE(Logged("Bit do not exist"));
  EXPECT_EQ(m.rooms.size(), 2u);
  // An exact count of the shipped map: it has to be updated whenever tiles are added to or removed
  // from this room.
  EXPECT_EQ(m.rooms.at("main")->TileCount(), 381u);
  EXPECT_EQ(m.rooms.at("main")->GetTag(43, 8), Tags::LADDER);
  EXPECT_EQ(m.rooms.at("main")->GetTag(0, 14), Tags::WALL);
  // Dirt floor three rows deep: the top row's inner tiles have neighbours right, below and left.
  m.SwitchRoom("main");
  ASSERT_TRUE(m.GetMapBit(5, 14, 4));
  EXPECT_EQ(m.GetMapBit(5, 14, 4)->edge, 7);
  // GetMapBit is given no room and looks in the current one, so the switch must come before the
  // cellar's checks.
  m.SwitchRoom("cellar");
  ASSERT_TRUE(m.GetMapBit(1, 8, 4));
  EXPECT_EQ(m.GetMapBit(1, 8, 4)->edge, 15);  // middle of the three-piece pillar
}
