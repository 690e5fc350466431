/*
 * Checks how a map bit gets its picture: StrMapBit::Make chooses edge, skin and decorations,
 * writes them back into the bit, and returns a sprite placed on the cell or on the bit's body.
 * Shake later swaps the picture of that same sprite when the edge has changed. The fixture
 * supplies a few pictures of different sizes and a fixed random seed. The tests compare picture
 * names, positions and the values left in the bit.
 */
#include "game_core/screen/mapbits/StrMapBit.h"

#include <gtest/gtest.h>

#include "amap/EdgeChek.h"
#include "game_core/screen/ViewWorld.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

// Picture names are made of the bit's number, the edge and the skin: b7_14_0 is bit 7 with edge 14
// and skin 0. Only edge 15 of bit 7 has more than one skin here.
struct TileSprite : ViewWorld {
  void SetUp() override {
    ViewWorld::SetUp();
    std::map<std::string, PicturePtr> pics;
    for (int skin = 0; skin <= 2; ++skin) pics["b7_15_" + std::to_string(skin)] = Solid(16, 16 + skin, 0xFF000000u + skin);
    pics["b7_14_0"] = Solid(16, 20, 0xFF00FF00);
    pics["b8_15_0"] = Solid(16, 16, 0xFF0000FF);
    Atlas(pics);
    RoundRandom::Seed(5);
  }
};

TEST_F(TileSprite, ABitWithoutAutoTilingShowsItsFullPictureAtItsCell) {
  BitPtr b = MakeBit(8, false);
  b->off_x = 1;
  b->off_y = -2;
  auto mb = Put(2, 3, 4, b);
  mb->rotation = 0.5;
  mb->scale = 2;
  auto pic = StrMapBit::Make(*mb, R());
  EXPECT_EQ(mb->edge, 15);
  EXPECT_EQ(mb->skin, 0);
  EXPECT_EQ(Shown(*pic), "b8_15_0");
  EXPECT_EQ(pic->name, "3_4_2");
  EXPECT_EQ(mb->visual, pic);
  // The sprite sits at the cell's centre plus the bit's offset: 3 * 16 + 8 + 1 = 57, and 4 * 16 +
  // 8 - 2 = 70 below.
  EXPECT_EQ(pic->x, 3 * 16 + 8 + 1);
  EXPECT_EQ(pic->y, 4 * 16 + 8 - 2);
  EXPECT_EQ(pic->rotation, 0.5);
  EXPECT_EQ(pic->scale_x, 2);
  EXPECT_EQ(pic->pivot_x, 8);
  EXPECT_FALSE(mb->first_add);
}

TEST_F(TileSprite, ABitWithABodyTakesTheBodysPlaceAndTurn) {
  auto mb = Put(4, 1, 1, MakeBit(8, true));
  mb->rotation = 0.3;
  mb->f_body = PhysBody::Make(BodyKind::STATIC);
  mb->f_body->SetPosition({100, 50});
  mb->f_body->SetAngle(1.25);
  auto pic = StrMapBit::Make(*mb, R());
  // The cell alone would give 1 * 16 + 8 = 24 and a turn of 0.3.
  EXPECT_EQ(pic->x, 100);
  EXPECT_EQ(pic->y, 50);
  EXPECT_DOUBLE_EQ(pic->rotation, 1.25);
}

// Rounding a draw times 2 gives 0 below 0.25, 1 up to 0.75 and 2 above, so both ends get a
// quarter. With one skin each end gets half; with none, 0 is also the top value and takes
// everything.
TEST_F(TileSprite, SkinsComeByTheRoundedDraw) {
  BitPtr b = MakeBit(7, false);
  for (auto [skins, expect_share] : {std::pair{0, 1.0}, {1, 0.5}, {2, 0.25}}) {
    b->skins = skins;
    int zeros = 0, tops = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      auto mb = Put(0, i % 50, i / 50, b);
      StrMapBit::Make(*mb, R());
      ASSERT_GE(mb->skin, 0);
      ASSERT_LE(mb->skin, skins);
      zeros += mb->skin == 0;
      tops += mb->skin == skins;
    }
    // 0 and `skins` come half as often as the values between.
    EXPECT_NEAR(double(zeros) / n, expect_share, 0.04) << skins;
    EXPECT_NEAR(double(tops) / n, skins == 0 ? 1.0 : expect_share, 0.04) << skins;
    // The next pass fills the same 50 by 80 cells, so it starts on a fresh map.
    round->map = std::make_shared<Map>();
  }
}

TEST_F(TileSprite, DecorationsAreChosenOnceUnderAnUntaggedCell) {
  BitPtr b = MakeBit(7, true);
  b->tops = 3;
  b->bottoms = 2;
  auto covered = Put(4, 2, 5, b);
  auto open = Put(4, 6, 5, b);
  R().SetTag(1, 2, 4);  // the cell above the first bit
  R().SetTag(1, 6, 6);  // the cell below the second
  StrMapBit::Make(*covered, R());
  StrMapBit::Make(*open, R());
  EXPECT_EQ(covered->top, -1);
  EXPECT_GE(covered->bottom, 0);
  EXPECT_GE(open->top, 0);
  EXPECT_LE(open->top, 2);
  EXPECT_EQ(open->bottom, -1);
  // The tile above goes away: the decorations were settled at the first picture and stay.
  R().ClearTag(2, 4);
  int kept = open->top;
  StrMapBit::Make(*covered, R());
  StrMapBit::Make(*open, R());
  // This is the telling check: its upper cell is free now, so a second choice would give it a top.
  // The open bit could draw its old value again by chance.
  EXPECT_EQ(covered->top, -1);
  EXPECT_EQ(open->top, kept);
}

TEST_F(TileSprite, ShakeFollowsTheEdgeAndKeepsTheSkinForEdge15) {
  BitPtr b = MakeBit(7, false);
  b->edge_type = 15;
  b->skins = 2;
  auto mb = Put(0, 1, 1, b);
  mb->edge = 15;
  mb->skin = 2;
  auto pic = StrMapBit::Make(*mb, R());
  EXPECT_EQ(Shown(*pic), "b7_15_2");
  // Only the edge changes; the bit keeps skin 2 while skin 0 is shown, which is why b7_15_2 can
  // return below.
  mb->edge = 14;
  pic->Shake(mb.get());
  EXPECT_EQ(Shown(*pic), "b7_14_0");
  mb->edge = 15;
  pic->Shake(mb.get());
  EXPECT_EQ(Shown(*pic), "b7_15_2");
  mb->edge = 3;  // no such picture: logged, the picture stays
  pic->Shake(mb.get());
  EXPECT_EQ(Shown(*pic), "b7_15_2");
  EXPECT_TRUE(Logged("PIXMAGE no texture such as b7_3_0"));
  EXPECT_EQ(pic->Onsi(), nullptr);
}

TEST_F(TileSprite, ATurnedAutoTiledBitWithoutAnEdgeShowsItsJoinedPicture) {
  BitPtr b = MakeBit(7, false);
  b->edge_type = 15;
  b->skins = 2;
  round->map->SwitchMapBit(2, 2, 0, 0.5, 1, b);  // the tiler skips turned bits
  auto mb = R().Tile(2, 2, 0);
  ASSERT_EQ(mb->edge, -1);
  auto pic = StrMapBit::Make(*mb, R());
  // The picture falls back to edge 15 and skin 0, but the stored edge stays -1, and no skin is
  // drawn although the bit has two.
  EXPECT_EQ(mb->edge, -1);
  EXPECT_EQ(mb->skin, 0);
  EXPECT_EQ(Shown(*pic), "b7_15_0");
  EXPECT_FALSE(Logged("PIXMAGE"));
}
