#include "amap/TileField.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "amap/EdgeChek.h"
#include "amap/IFieldChild.h"
#include "amap/Map.h"

namespace {
BitPtr MakeBit(const std::string& key, int edge_type = 0, bool solid = false, bool logic = false) {
  auto b = std::make_shared<Bit>();
  b->name = key;
  b->edge_type = edge_type;
  b->solid = solid;
  b->logic = logic;
  b->width = b->height = 16;
  return b;
}

using Seen = std::tuple<int, int, int, std::string, double, double, std::string, int>;

// Every tile as the walk hands it out: layer, column, row, bit, rotation, scale, script, edge code.
std::vector<Seen> Tiles(const TileField& f) {
  std::vector<Seen> out;
  f.Walk([&](const TileRef& t) {
    out.emplace_back(t.z, t.x, t.y, t.GetBit()->name, t.Rotation(), t.Scale(), t.Script(), t.Edge());
  });
  return out;
}

struct Lcg {
  uint32_t s = 12345;
  int operator()(int n) {
    s = s * 1103515245u + 12345u;
    return int((s >> 8) % uint32_t(n));
  }
};
}  // namespace

// The edge codes that a whole read works out in one pass are those that placing the same tiles one by
// one, with removals, replacements, turned and scaled tiles and tiles that already have their objects,
// leaves behind.
TEST(TileField, OnePassEdgeCodesEqualThoseOfPlacingOneByOne) {
  std::vector<BitPtr> bits = {MakeBit("p.full", 15), MakeBit("p.full", 15),  // two objects, one name
                              MakeBit("p.other", 15), MakeBit("p.v3", 3), MakeBit("p.plain"),
                              MakeBit("p.wall", 15, true), MakeBit("p.pillar", 3, true)};
  for (uint32_t seed : {1u, 2u, 3u}) {
    Lcg rnd{seed};
    Map m;
    for (int i = 0; i < 4000; ++i) {
      int x = rnd(14) - 7, y = rnd(40) - 20, z = rnd(2);
      if (rnd(7) == 0) {
        m.SwitchMapBit(x, y, rnd(3) == 0 ? 4 : z, 0, 1, nullptr);
        continue;
      }
      double r = rnd(8) == 0 ? 0.5 : 0, s = rnd(9) == 0 ? 2 : 1;
      m.SwitchMapBit(x, y, z, r, s, bits[size_t(rnd(int(bits.size())))], rnd(10) == 0 ? "w" : "");
      if (rnd(25) == 0) {
        ASSERT_TRUE(m.GetMapBit(x, y, z) || m.GetMapBit(x, y, 4));  // some tiles get their objects
      }
    }
    TileField again;
    m.room->field.Walk([&](const TileRef& t) {
      again.Place(t.x, t.y, t.z, t.GetBit(), t.Rotation(), t.Scale(), t.Script(), "main");
    });
    again.CheckAllEdges();
    std::vector<Seen> want = Tiles(m.room->field), got = Tiles(again);
    ASSERT_GT(want.size(), 300u);
    EXPECT_EQ(got, want) << "seed " << seed;
  }
  // Two definitions of one name join up (a catalogue rebuilt between placements).
  Map m;
  m.SwitchMapBit(0, 0, 0, 0, 1, bits[0]);
  m.SwitchMapBit(1, 0, 0, 0, 1, bits[1]);
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->edge, 4);
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, 1);
}

TEST(TileField, ATileGetsItsObjectOnFirstUseAndTheObjectIsTheTileFromThen) {
  auto bit = MakeBit("p.full", 15);
  bit->on_load = "map start";
  bit->hp = 7;
  Map m;
  m.SwitchMapBit(0, 0, 0, 0, 1, bit, "arg");
  int walked = 0;
  m.room->field.Walk([&](const TileRef& t) {
    EXPECT_FALSE(t.HasObject());
    EXPECT_EQ(t.Event(1), "map start");  // the bit's script, not a copy
    EXPECT_EQ(t.Script(), "arg");
    EXPECT_EQ(t.Edge(), 0);
    ++walked;
  });
  EXPECT_EQ(walked, 1);

  MapBitPtr t = m.GetMapBit(0, 0, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(m.GetMapBit(0, 0, 0), t);
  EXPECT_EQ(t->on_load, "map start");
  EXPECT_EQ(t->hp_basic, 7);
  EXPECT_EQ(t->script, "arg");
  EXPECT_EQ(t->edge, 0);
  // What is done to the object is what the map holds, writes and checks edges with.
  t->script = "mine";
  t->on_load = "map win";
  m.room->field.Walk([&](const TileRef& r) {
    EXPECT_TRUE(r.HasObject());
    EXPECT_EQ(r.Script(), "mine");
    EXPECT_EQ(r.Event(1), "map win");
  });
  EXPECT_NE(m.GetMap().find("script=\"mine\""), std::string::npos);
  m.SwitchMapBit(1, 0, 0, 0, 1, bit);
  EXPECT_EQ(t->edge, 4);
  t->rotation = 1;
  EXPECT_NE(m.GetMap().find("rotation=\"1\""), std::string::npos);
  m.SwitchMapBit(2, 0, 0, 0, 1, nullptr);
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, 0);  // a turned neighbour is no neighbour

  // A new tile in the cell is a new object; the old one is no longer on the map.
  m.SwitchMapBit(0, 0, 0, 0, 1, bit);
  EXPECT_NE(m.GetMapBit(0, 0, 0), t);
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->script, "");
  m.SwitchMapBit(0, 1, 0, 0, 1, bit);
  EXPECT_EQ(t->edge, 4);
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->edge, 6);
}

TEST(TileField, WalksGoByLayerColumnAndRowAndRefuseChangesOnTheWay) {
  auto bit = MakeBit("p.a");
  TileField f;
  const int cells[][3] = {{5, 3, 1}, {-1000000, 7, 0}, {5, -40, 1}, {2, 1000000, 0}, {5, 3, 0}, {2, -1, 0}};
  for (const auto& c : cells) f.Place(c[0], c[1], c[2], bit, 0, 1, "", "main");
  f.AddColumn(1, 9);
  f.AddLayer(3);
  std::vector<std::tuple<int, int, int>> order;
  f.Walk([&](const TileRef& t) { order.emplace_back(t.z, t.x, t.y); });
  EXPECT_EQ(order, (std::vector<std::tuple<int, int, int>>{
                       {0, -1000000, 7}, {0, 2, -1}, {0, 2, 1000000}, {0, 5, 3}, {1, 5, -40}, {1, 5, 3}}));
  EXPECT_EQ(f.TileCount(), 6u);
  EXPECT_EQ(f.Layers(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(f.Columns(1), (std::vector<int>{5, 9}));
  std::string tables;
  f.WalkTables([&](int z) { tables += "z" + std::to_string(z) + " "; },
               [&](int x) { tables += "x" + std::to_string(x) + " "; },
               [&](const TileRef& t) { tables += "y" + std::to_string(t.y) + " "; }, [&] { tables += ". "; });
  EXPECT_EQ(tables, "z0 x-1000000 y7 . x2 y-1 y1000000 . x5 y3 . . z1 x5 y-40 y3 . x9 . . z3 . ");

  EXPECT_THROW(f.Walk([&](const TileRef&) { f.Place(0, 0, 0, bit, 0, 1, "", "main"); }), std::logic_error);
  EXPECT_THROW(f.Walk(0, [&](const TileRef& t) { f.Remove(t.x, t.y, t.z); }), std::logic_error);
  EXPECT_EQ(f.TileCount(), 6u);
  f.Walk([&](const TileRef& t) { EXPECT_TRUE(t.Object()); });  // making objects on the way is fine
  EXPECT_TRUE(f.Remove(2, 1000000, 0));
  EXPECT_FALSE(f.Remove(2, 1000000, 0));
  EXPECT_EQ(f.Columns(0), (std::vector<int>{-1000000, 2, 5}));  // an emptied column stays a table
  EXPECT_EQ(f.TileCount(), 5u);

  // A visual refreshed by the edge check is no place to put tiles either.
  struct Placing : IFieldChild {
    Map* m = nullptr;
    BitPtr b;
    void Shake(OnS*) override { m->SwitchMapBit(50, 50, 0, 0, 1, b); }
    void Frame() override {}
    void Icon() override {}
    OnS* Onsi() const override { return nullptr; }
  };
  Map m;
  auto edged = MakeBit("p.full", 15);
  m.SwitchMapBit(0, 0, 0, 0, 1, edged);
  auto visual = std::make_shared<Placing>();
  visual->m = &m;
  visual->b = edged;
  m.GetMapBit(0, 0, 0)->visual = visual;
  EXPECT_THROW(m.SwitchMapBit(1, 0, 0, 0, 1, edged), std::logic_error);
  EXPECT_FALSE(m.GetMapBit(50, 50, 0));
  visual->m = nullptr;
  m.GetMapBit(0, 0, 0)->visual = nullptr;
  m.SwitchMapBit(2, 0, 0, 0, 1, edged);  // placing works again afterwards
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, 5);
}

TEST(TileField, TagGridKeepsWhatIsStoredInColumnAndRowOrder) {
  Room r;
  r.SetTag(3, 4, -20);
  r.SetTag(0, -9, 2);  // a stored 0 is still a stored cell
  r.SetTag(13, 4, 100000);
  r.SetTag(1, 4, -20);
  r.ClearTag(7, 7);
  std::vector<std::tuple<int, int, int>> seen;
  r.ShowMapTags([&](int tag, int x, int y) { seen.emplace_back(tag, x, y); });
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int>>{{0, -9, 2}, {1, 4, -20}, {13, 4, 100000}}));
  r.ClearTag(4, -20);
  EXPECT_EQ(r.GetTag(4, -20), 0);
  EXPECT_EQ(r.GetTag(4, 100000), 13);
  EXPECT_EQ(r.GetTagFromLive(64, 1600000), 13);
}

// A walk over a rectangle hands out exactly the tiles of the whole walk that lie in it, in the same order.
TEST(TileField, ARectangleWalkGivesTheTilesInsideInWalkOrder) {
  auto bit = MakeBit("p.a");
  TileField f;
  Lcg rnd;
  for (int i = 0; i < 3000; ++i) f.Place(rnd(200) - 100, rnd(200) - 100, rnd(3), bit, 0, 1, "", "main");
  for (int c = 0; c < 40; ++c) {
    const int x0 = rnd(240) - 120, y0 = rnd(240) - 120, x1 = x0 + rnd(70) - 5, y1 = y0 + rnd(70) - 5;
    for (int z = 0; z < 4; ++z) {
      std::vector<std::pair<int, int>> want, got;
      f.Walk(z, [&](const TileRef& t) {
        if (t.x >= x0 && t.x <= x1 && t.y >= y0 && t.y <= y1) want.emplace_back(t.x, t.y);
      });
      f.Walk(z, x0, y0, x1, y1, [&](const TileRef& t) { got.emplace_back(t.x, t.y); });
      ASSERT_EQ(got, want) << x0 << " " << y0 << " " << x1 << " " << y1 << " z" << z;
    }
  }
}

// Reads in a long room go through the direct index by column; it must follow columns added after it
// was built (in the middle, before the first, after the last) and rooms whose columns lie too far apart
// for an index.
TEST(TileField, TagReadsInLongRoomsFollowEveryNewColumn) {
  Room r;
  std::map<std::pair<int, int>, int> want;
  auto set = [&](int tag, int x, int y) {
    r.SetTag(tag, x, y);
    want[{x, y}] = tag;
  };
  auto check = [&](const char* when) {
    for (int pass = 0; pass < 3; ++pass)  // enough reads for the index to be built
      for (const auto& [at, tag] : want) {
        ASSERT_EQ(r.GetTag(at.first, at.second), tag) << when << " at " << at.first << ", " << at.second;
        ASSERT_EQ(r.GetTagFromLive(at.first * 16.0 + 15.5, at.second * 16.0), tag) << when;
        auto below = want.find({at.first, at.second + 16});
        ASSERT_EQ(r.GetTag(at.first, at.second + 16), below == want.end() ? 0 : below->second) << when;
      }
  };
  for (int x = 0; x < 24000; x += 3) set(1 + x % 13, x, 20 + x % 5);
  check("built");
  EXPECT_EQ(r.GetTag(1, 20), 0) << "a column between stored ones";
  EXPECT_EQ(r.GetTag(-1, 20), 0);
  EXPECT_EQ(r.GetTag(24001, 20), 0);
  set(7, 1, 21);  // a new column in the middle shifts the grid's columns after it
  set(8, -5, 0);  // before the first
  set(9, 24100, -3);  // after the last
  check("grown");
  set(4, 2000000000, 1);  // too far for an index: the grid's own search
  set(5, -2000000000, 1);
  check("far apart");
}
