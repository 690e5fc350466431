// The bit colour palette and the tile pictures of the developer editor: the palette tool on the shipped
// bits, the export of a room as one pixel per tile and its import back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "DevEditorWorld.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "map_editor/devdev/BitColorsDictionary.h"
#include "map_editor/devdev/MakeBitColorsPalette.h"
#include "map_editor/devdev/OpenMapFromPNG.h"
#include "map_editor/devdev/SaveToPngDesti.h"
#include "sys/ReadPng.h"
#include "sys/SavePng.h"

namespace {
using Palette = DevEditorWorld;

// The tiles of layers 0 and 4 of the current room: cell and layer to bit name.
using Tiles = std::map<std::tuple<int, int, int>, std::string>;
Tiles PlainTiles(const Map& m) {
  Tiles out;
  m.ForEachMapBit([&](const MapBitPtr& t) {
    if (t->z == Map::LAYER_MB_DECO_0 || t->z == Map::LAYER_MB_SOLID) out[{int(t->x), int(t->y), t->z}] = t->bit->name;
  });
  return out;
}

// The bits of a palette text that have exactly one entry, with a plain 24-bit colour.
std::set<std::string> Single(const std::string& text) {
  std::vector<std::pair<uint32_t, std::string>> entries;
  BitColorsDictionary::Read(text, &entries);
  std::map<std::string, int> count;
  std::map<uint32_t, int> colours;
  for (const auto& [c, b] : entries) ++count[b], ++colours[c];
  std::set<std::string> out;
  for (const auto& [c, b] : entries)
    if (count[b] == 1 && colours[c] == 1 && c <= 0xFFFFFF) out.insert(b);
  return out;
}

// A developer editor whose application folder has no palette yet (the first run of the tool).
struct FirstPalette : DevEditorWorld {
  void Prepare() override { FileSystem::Remove(AppPalette()); }
};
}  // namespace

// The shipped palette is what the tool makes of the shipped bits: run on it, the tool adds nothing and
// writes the same file, and it lists every plain 16 x 16 bit that shows a colour.
TEST_F(Palette, TheToolWritesTheShippedPaletteAgainAndASheetOfBitsBesideTheirColours) {
  const std::string shipped = Read(AppPalette());
  ASSERT_NE(shipped.find("<bitsincolors>"), std::string::npos);
  Tool("make palette");
  EXPECT_EQ(Read(DevPalette()), shipped) << "record the palette again with tools/make_bit_palette.sh";
  std::vector<std::pair<uint32_t, std::string>> entries;
  ASSERT_TRUE(BitColorsDictionary::Read(shipped, &entries));
  std::set<std::string> listed;
  for (const auto& [c, b] : entries) listed.insert(b);
  int plain = 0;
  for (const auto& [key, bit] : Bit::Bits) {
    if (!MakeBitColorsPalette::Listed(*bit)) {
      EXPECT_EQ(listed.count(key), 0u) << key;
      continue;
    }
    auto pic = Bit::BitsBitmaps[std::to_string(bit->id) + "_15_0"];
    const uint32_t c = pic ? MakeBitColorsPalette::ColourOf(*pic) : 0;
    if (c == 0 || c == 0xFFFFFF) continue;
    ++plain;
    EXPECT_EQ(listed.count(key), 1u) << key;
  }
  EXPECT_GT(plain, 10);
  // The sheet: eight pictures a row in 17-pixel cells, a bit and its colour side by side.
  PicturePtr sheet = ReadPng::decodeImage(Read(UserFolder() + "screenshots/bitscolors.png"));
  ASSERT_NE(sheet, nullptr);
  const int n = int(entries.size()) * 2;
  EXPECT_EQ(sheet->width, std::min(n, 8) * 17 - 1);
  EXPECT_EQ(sheet->height, (n + 7) / 8 * 17 - 1);
  EXPECT_EQ(sheet->GetPixel32(17 + 8, 8), 0xFF000000u | entries[0].first);
}

// A bit whose colour another bit holds gets a number above 24 bits, and keeps it: a second run on the
// palette of the first (copied into the application folder, as the next build does) adds nothing.
TEST_F(FirstPalette, EachBitKeepsOneColourFromRunToRun) {
  ASSERT_FALSE(FileSystem::Exists(AppPalette()));
  // Two bits of one colour: the second gets a number of its own.
  BitPtr a, b;
  for (const auto& [key, bit] : Bit::Bits)
    if (MakeBitColorsPalette::Listed(*bit) && Bit::BitsBitmaps.count(std::to_string(bit->id) + "_15_0")) (a ? b : a) = bit;
  ASSERT_TRUE(a && b);
  *Bit::BitsBitmaps[std::to_string(b->id) + "_15_0"] = *Bit::BitsBitmaps[std::to_string(a->id) + "_15_0"];
  const uint32_t shared = MakeBitColorsPalette::ColourOf(*Bit::BitsBitmaps[std::to_string(a->id) + "_15_0"]);
  MakeBitColorsPalette first;
  ASSERT_GT(first.added, 1);
  std::map<std::string, std::vector<uint32_t>> of;
  for (const auto& [c, bit] : first.table) of[bit].push_back(c);
  ASSERT_EQ(of[a->name], std::vector<uint32_t>{shared});
  ASSERT_EQ(of[b->name].size(), 1u);
  EXPECT_GT(of[b->name][0], 0xFFFFFFu);
  EXPECT_LT(of[b->name][0], 0xFFFFFFu + 0x800000u);
  const std::string once = Read(DevPalette());
  Put(AppPalette(), once);
  MakeBitColorsPalette second;
  EXPECT_EQ(second.added, 0);
  EXPECT_EQ(Read(DevPalette()), once);
  // A fully transparent bit shows black and gets no entry.
  *Bit::BitsBitmaps[std::to_string(a->id) + "_15_0"] = Picture(16, 16, 0);
  FileSystem::Remove(AppPalette());
  MakeBitColorsPalette third;
  for (const auto& [c, bit] : third.table) EXPECT_NE(bit, a->name);
}

// Export, then import into an empty room, gives back every tile of layers 0 and 4 whose bit has one
// palette entry: episode 1's rooms as they are.
TEST_F(Palette, ExportThenImportGivesBackTheSameTiles) {
  const std::set<std::string> single = Single(Read(AppPalette()));
  ASSERT_FALSE(single.empty());
  for (const std::string room : {"main", "cellar"}) {
    Ed().OpenRoom(room);
    Tiles before;
    for (const auto& [cell, bit] : PlainTiles(M()))
      if (single.count(bit)) before[cell] = bit;
    ASSERT_GT(before.size(), 20u) << room;
    Tool("saveto");
    auto c = Chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->path->Text(), desk + "map.png");  // proposed in the desktop folder
    Answer(desk + room + ".png");
    ASSERT_TRUE(FileSystem::IsFile(desk + room + ".png"));

    Ed().OpenRoom("");  // a new empty room
    ASSERT_TRUE(PlainTiles(M()).empty());
    Tool("openfrom");
    Answer(desk + room + ".png");
    Tiles after = PlainTiles(M());
    for (const auto& [cell, bit] : before) EXPECT_EQ(after[cell], bit) << room << " " << std::get<0>(cell) << "," << std::get<1>(cell);
    for (const auto& [cell, bit] : after) EXPECT_TRUE(single.count(bit)) << bit;
  }
}

TEST_F(Palette, TheExportIsOnePixelATileOnWhiteWithAWhiteColumnAndRowMore) {
  BitColorsDictionary palette(true);
  BitPtr solid, deco;
  for (const std::string& name : Single(Read(AppPalette()))) {
    BitPtr b = Bit::Find(name);
    if (b && b->solid && !solid) solid = b;
    if (b && !b->solid && !b->logic && !deco) deco = b;
  }
  ASSERT_TRUE(solid && deco);
  const uint32_t s = 0xFF000000u | palette.GetColorByBitname(solid->name);
  const uint32_t d = 0xFF000000u | palette.GetColorByBitname(deco->name);
  const uint32_t w = 0xFFFFFFFFu;
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, BitPtr>> tiles;
    int width, height;
    std::vector<std::tuple<int, int, uint32_t>> pixels;
  };
  const Case cases[] = {
      {"tiles from x 2 to 5 and y 0 to 3",
       {{2, 0, solid}, {5, 3, deco}, {3, 1, solid}},
       7, 5,
       {{2, 0, s}, {5, 3, d}, {3, 1, s}, {0, 0, w}, {1, 2, w}, {6, 0, w}, {6, 3, w}, {2, 4, w}, {4, 2, w}}},
      {"one tile at -3, -1", {{-3, -1, deco}}, 2, 2, {{0, 0, d}, {1, 0, w}, {0, 1, w}, {1, 1, w}}},
      {"an empty room", {}, 2, 2, {{0, 0, w}, {1, 1, w}}},
  };
  for (const Case& c : cases) {
    Ed().OpenRoom("");
    for (const auto& [x, y, bit] : c.tiles) M().SwitchMapBit(x, y, 0, 0, 1, bit);
    // A tile of another layer takes no part.
    M().SwitchMapBit(40, 40, 1, 0, 1, deco);
    PicturePtr pic = SaveToPngDesti::PictureOf(R());
    ASSERT_NE(pic, nullptr) << c.what;
    EXPECT_EQ(pic->width, c.width) << c.what;
    EXPECT_EQ(pic->height, c.height) << c.what;
    for (const auto& [x, y, argb] : c.pixels) EXPECT_EQ(pic->GetPixel32(x, y), argb) << c.what << " " << x << "," << y;
  }
}

// A picture larger than a room (1024 tiles a side) is refused before any tile is placed; within the
// limit, white and unknown colours leave the room's tiles as they are.
TEST_F(Palette, AnImportLargerThanARoomIsRefusedAndUnknownColoursKeepTheirTiles) {
  BitColorsDictionary palette(true);
  const std::string name = *Single(Read(AppPalette())).begin();
  BitPtr bit = Bit::Find(name);
  const uint32_t colour = 0xFF000000u | palette.GetColorByBitname(name);
  Ed().OpenRoom("");
  BitPtr keep = Bit::Find("brk.cave");
  ASSERT_NE(keep, nullptr);
  M().SwitchMapBit(1, 0, 4, 0, 1, keep);
  M().SwitchMapBit(2, 0, 4, 0, 1, keep);
  for (int side : {1025, 4000}) {
    Picture big(side, 3, 0xFFFFFFFFu);
    big.SetPixel32(0, 0, colour);
    big.SetPixel32(side - 1, 2, colour);
    SavePng(desk + "big.png", big);
    Tool("openfrom");
    Answer(desk + "big.png");
    EXPECT_EQ(M().GetMapBit(0, 0, bit->solid ? 4 : 0), nullptr) << side;
    EXPECT_TRUE(run->Count("a room holds at most 1024 x 1024 tiles") > 0) << side;
  }
  Picture small(3, 1, 0xFFFFFFFFu);
  small.SetPixel32(0, 0, colour);
  small.SetPixel32(1, 0, 0xFF123457u);  // no bit's colour
  SavePng(desk + "small.png", small);
  EXPECT_TRUE(OpenMapFromPNG::Read(desk + "small.png"));
  ASSERT_NE(M().GetMapBit(0, 0, bit->solid ? 4 : 0), nullptr);
  EXPECT_EQ(M().GetMapBit(0, 0, bit->solid ? 4 : 0)->bit, bit);
  EXPECT_EQ(M().GetMapBit(1, 0, 4)->bit, keep);  // an unknown colour
  EXPECT_EQ(M().GetMapBit(2, 0, 4)->bit, keep);  // white
  // A file that is no picture places nothing.
  Put(desk + "not.png", "not a picture");
  EXPECT_FALSE(OpenMapFromPNG::Read(desk + "not.png"));
}

// The shipped palette is made by this test (tools/make_bit_palette.sh): the tool on the shipped bits
// without a palette, its file copied into data/wiki/.
TEST_F(FirstPalette, DISABLED_MakeTheShippedPalette) {
  Tool("make palette");
  const std::string made = Read(DevPalette());
  ASSERT_NE(made.find("<bc "), std::string::npos);
  Put(Source("data/wiki/bitsandcolors.xml"), made);
}
