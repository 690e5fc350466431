#include "amap/TileLook.h"

#include <gtest/gtest.h>

#include <memory>

#include "amap/MapBit.h"
#include "amap/Room.h"

namespace {
BitPtr MakeBit(int id, int edge_type, int skins) {
  auto b = std::make_shared<Bit>();
  b->id = id;
  b->name = "b" + std::to_string(id);
  b->edge_type = edge_type;
  b->skins = skins;
  return b;
}
}  // namespace

TEST(TileLook, PictureKeysFollowTheEdgeAndSkinRules) {
  struct Case {
    int edge_type, edge, skin;
    const char* key;
  } cases[] = {
      {0, -1, 2, "7_15_2"},   // a plain bit shows its joined picture in its skin
      {15, 15, 2, "7_15_2"},  // fully joined: the skin shows
      {15, 6, 2, "7_6_0"},    // other edges come in skin 0 only
      {15, -1, 2, "7_15_0"},  // turned or scaled, never worked out: the plain picture, not nothing
      {3, -1, 0, "7_15_0"},
  };
  for (const Case& c : cases) {
    MapBit mb(1, 2, 4, MakeBit(7, c.edge_type, 2), 0, 1, "");
    mb.edge = c.edge;
    mb.skin = c.skin;
    TileLook::Settle(mb, [] { return 0.0; });
    EXPECT_EQ(TileLook::PictureKey(mb), c.key) << c.edge_type << " " << c.edge;
  }
}

TEST(TileLook, DecorationsReadOnlyTheTileAndItsRoom) {
  Room open, covered;
  covered.SetTag(1, 3, 1);  // the cell above the tile
  BitPtr grass = MakeBit(4, 0, 4);
  grass->tops = 3;
  int draws = 0;
  auto random = [&] {
    ++draws;
    return 0.6;
  };
  MapBit a(3, 2, 4, grass, 0, 1, ""), b(3, 2, 4, grass, 0, 1, "");
  TileLook::Decorate(TileLook::Settle(a, random), open, random);
  TileLook::Decorate(TileLook::Settle(b, random), covered, random);
  EXPECT_EQ(a.edge, 15);
  EXPECT_EQ(a.skin, 2);  // round(0.6 x 4)
  EXPECT_EQ(a.top, 1);   // round(0.6 x 2)
  EXPECT_EQ(b.top, -1);
  EXPECT_EQ(draws, 3);
  // Settled values stay: a second settling draws nothing, nor do decorations after the first picture.
  TileLook::Decorate(TileLook::Settle(a, random), open, random);
  MapBit c(3, 2, 4, grass, 0, 1, "");
  c.first_add = false;
  TileLook::Decorate(TileLook::Settle(c, random), open, random);
  EXPECT_EQ(c.top, -1);
  EXPECT_EQ(draws, 4);
}
