#include "map_editor/DrawMapToPng.h"

#include <gtest/gtest.h>

#include <functional>

#include "EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "sys/Disk.h"
#include "sys/Lan.h"

namespace {
struct MapPicture : EditorWorld {
  // A bit drawn exactly within its cell: a 16 x 16 picture, opaque at its corners, one skin, no offset.
  BitPtr CellBit() {
    for (const auto& [k, b] : Bit::Bits) {
      if (!b || b->width != 16 || b->height != 16 || b->edge_type != 0 || b->skins > 0 || b->logic) continue;
      if (b->off_x != 0 || b->off_y != 0) continue;
      auto it = Bit::BitsBitmaps.find(std::to_string(b->id) + "_15_0");
      if (it == Bit::BitsBitmaps.end() || !it->second || it->second->width != 16 || it->second->height != 16)
        continue;
      const Picture& p = *it->second;
      if ((p.GetPixel32(0, 0) >> 24) == 0xFF && (p.GetPixel32(15, 15) >> 24) == 0xFF) return b;
    }
    return nullptr;
  }
  PicturePtr CellPicture(const Bit& b) { return Bit::BitsBitmaps.at(std::to_string(b.id) + "_15_0"); }
  std::vector<std::string> Shots() {
    std::vector<std::string> out;
    const std::string folder = run->User() + "screenshots/";
    for (const std::string& f : FileSystem::List(folder)) out.push_back(folder + f);
    return out;
  }
  UnitPtr AnyUnit(double x, double y) {
    for (const auto& [k, u] : Unit::Units)
      if (u && Unit::Bitmaps.count(k + "_0")) {
        auto placed = std::make_shared<Unit>(k, x, y, 0, 1);
        placed->skin = 0;
        R().units.push_back(placed);
        return placed;
      }
    return nullptr;
  }
  // The view as the map maker sees it.
  struct Look {
    int x, y;
    double zoom, fx, fy;
    int children;
    bool operator==(const Look&) const = default;
  };
  Look Now() { return {R().x, R().y, R().scale, View().x, View().y, View().layers->NumChildren()}; }
};
}  // namespace

TEST_F(MapPicture, CtrlPDrawsTheWholeRoomFromItsTopLeftTile) {
  BitPtr bit = CellBit();
  ASSERT_NE(bit, nullptr) << "no bit fills its cell exactly";
  // Tiles from column 3 to 12 and row -2 to 5, the corners and a few between.
  for (auto [cx, cy] : {std::pair{3, -2}, {12, 5}, {7, 0}, {3, 5}, {12, -2}})
    M().SwitchMapBit(cx, cy, 4, 0, 1, bit);
  R().triggers.push_back(std::make_shared<Trigger>("", MapRect{-400, -400, 30, 30}));  // left out
  Gui().GoTo(40, 30);  // the tiles are far out of view
  const Look before = Now();
  Key(80, false, true);  // Ctrl+P
  EXPECT_TRUE(run->Has("[Game.DrawMapToPng] Drawing map to PNG file"));
  const std::vector<std::string> shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].substr(shots[0].rfind('/') + 1, 4), "map_");
  EXPECT_EQ(shots[0].substr(shots[0].size() - 4), ".png");
  PicturePtr pic = Sys::disk->OpenPng(shots[0]);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 160);
  EXPECT_EQ(pic->height, 128);
  const PicturePtr cell = CellPicture(*bit);
  // Its top-left pixel is the top-left of the tile at column 3, row -2; the tile at 12, 5 ends in the
  // bottom-right corner; where no tile stands it is transparent.
  EXPECT_EQ(pic->GetPixel32(0, 0), cell->GetPixel32(0, 0));
  EXPECT_EQ(pic->GetPixel32(159, 127), cell->GetPixel32(15, 15));
  EXPECT_EQ(pic->GetPixel32(4 * 16 + 3, 2 * 16 + 5), cell->GetPixel32(3, 5));  // column 7, row 0
  EXPECT_EQ(pic->GetPixel32(20, 20), 0u);
  EXPECT_TRUE(run->Has("[SavePng] Saving 160 128 file to " + shots[0]));
  // The view is as it was: the same place at the same zoom, drawn again.
  EXPECT_TRUE(Now() == before);
}

TEST_F(MapPicture, AUnitFarOutsideTheViewIsInThePicture) {
  BitPtr bit = CellBit();
  ASSERT_NE(bit, nullptr);
  M().SwitchMapBit(0, 0, 4, 0, 1, bit);
  UnitPtr u = AnyUnit(1500, 900);
  ASSERT_NE(u, nullptr);
  Gui().Scale(0, true);
  ASSERT_EQ(u->visual, nullptr);  // not in view
  Key(80, false, true);
  ASSERT_EQ(Shots().size(), 1u);
  PicturePtr pic = Sys::disk->OpenPng(Shots()[0]);
  ASSERT_NE(pic, nullptr);
  EXPECT_GT(pic->width, 1500 - 16);
  EXPECT_GT(pic->height, 900 - 16);
  const Picture& look = *Unit::Bitmaps.at(u->name + "_0");
  EXPECT_LE(pic->width, 1500 + look.width + 1);
  // Somewhere around the unit's place the picture is not transparent.
  bool drawn = false;
  for (int y = 900 - 64; y < 900 + 64 && !drawn; ++y)
    for (int x = 1500 - 64; x < 1500 + 64 && !drawn; ++x) drawn = (pic->GetPixel32(x, y) >> 24) != 0;
  EXPECT_TRUE(drawn);
}

TEST_F(MapPicture, ARoomTooLargeForOnePictureIsRefusedAndSaid) {
  BitPtr bit = CellBit();
  ASSERT_NE(bit, nullptr);
  struct Case {
    int far_x, far_y;
    const char* why;
  } cases[] = {
      {1100, 0, "more than 16384 pixels across"},   // 17616 x 16
      {0, 1100, "more than 16384 pixels down"},
      {600, 600, "more than 256 MB"},               // 9616 x 9616 x 4 bytes
  };
  for (const Case& c : cases) {
    M().SwitchRoom("big");
    Gui().Scale(0, true);
    M().SwitchMapBit(0, 0, 4, 0, 1, bit);
    M().SwitchMapBit(c.far_x, c.far_y, 4, 0, 1, bit);
    const Look before = Now();
    const int logs = run->Count("is too large for one picture");
    Key(80, false, true);
    EXPECT_TRUE(Shots().empty()) << c.why;
    EXPECT_EQ(run->Count("is too large for one picture"), logs + 1) << c.why;
    EXPECT_EQ(run->Count("[SavePng]"), 0) << c.why;
    EXPECT_NE(Bar().info->GetText().find(Lan::Go("ed_pic_big")), std::string::npos) << c.why;
    EXPECT_TRUE(Now() == before) << c.why;
    M().rooms.erase("big");
    Ed().OpenRoom("main");
  }
  // The largest picture that is allowed is made, and the note goes.
  EXPECT_TRUE(DrawMapToPng::Fits(16384, 4096));
  EXPECT_FALSE(DrawMapToPng::Fits(16384, 4097));
  EXPECT_FALSE(DrawMapToPng::Fits(16385, 1));
  M().SwitchMapBit(0, 0, 4, 0, 1, bit);
  Key(80, false, true);
  EXPECT_EQ(Shots().size(), 1u);
  EXPECT_EQ(Bar().info->GetText().find(Lan::Go("ed_pic_big")), std::string::npos);
}

TEST_F(MapPicture, AnEmptyRoomGivesNoFileAndTheViewComesBack) {
  R().triggers.push_back(std::make_shared<Trigger>("", MapRect{0, 0, 30, 30}));
  const Look before = Now();
  Key(80, false, true);
  EXPECT_TRUE(Shots().empty());
  EXPECT_TRUE(Now() == before);
  EXPECT_GT(View().trig->NumChildren(), 0);  // the outlines are drawn again
}
