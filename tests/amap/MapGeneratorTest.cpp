/*
 * Generates rogue and jungle maps from a seed, a world name and a size, then reads the text back
 * with Map::ReadMap to check its rooms, tiles, units and triggers. The fixture first writes small
 * catalogues and a layout picture of 64 x 64 pixel blocks into a temporary app folder, because the
 * generator looks its bits, units and blocks up there. Links and Wins turn trigger actions into a
 * graph of rooms, which the later tests use to check that the dungeon can be finished. One test
 * skips MapGenerator and feeds RougeWorld chosen random states, and the last runs on the shipped
 * data.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "amap/Map.h"
#include "amap/MapGenerator.h"
#include "amap/RougeWorld.h"
#include "support/PngFile.h"
#include "support/UnitsFixture.h"

namespace {
// Folds a whole map text into one number for the golden test. The unsigned char keeps bytes above
// 127 from being sign-extended into the high bits, and the product wraps modulo 2^64. The stored
// hashes depend on both constants, so changing either one invalidates them all.
uint64_t Fnv(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Colours are opaque, with red in bits 16 to 23. D pixels become doors, and E ends a block: a
// block that starts with E yields a room holding only its lock tile.
constexpr uint32_t W = 0xFFFFFFFF, K = 0xFF000000, D = 0xFFFF00FF, L = 0xFF0000FF, Y = 0xFFFFFF00,
                   C = 0xFFFF0000, S = 0xFF00FF00, T = 0xFFFFA200, P = 0xFF7700AE, H = 0xFF4886B2,
                   E = 0xFF00FFFF, G = 0xFF808080, X = 0xFFE6E6E6;

// A layout picture of blocks; each block is given as rows from its top-left corner.
std::vector<uint32_t> Layout(int across, int down, const std::vector<std::vector<std::vector<uint32_t>>>& blocks) {
  // Pixels that no block row covers stay white. With 3 blocks across, block 4 has bx 1 and by 1,
  // so its first pixel is (64, 64), at index 64 x 192 + 64 = 12352.
  std::vector<uint32_t> px(size_t(across * 64) * down * 64, W);
  for (size_t b = 0; b < blocks.size(); ++b) {
    int bx = int(b) % across, by = int(b) / across;
    for (size_t r = 0; r < blocks[b].size(); ++r)
      for (size_t c = 0; c < blocks[b][r].size(); ++c)
        px[size_t(by * 64 + int(r)) * (across * 64) + bx * 64 + c] = blocks[b][r][c];
  }
  return px;
}

// Holds the inputs shared by the tests. Catalogues and the layout must be written before Make is
// called, since the generator reads them from the app folder.
struct Generator : UnitsFixture {
  // A bit's full name is its folder plus its own name, so "cave" under bits/brk is looked up as
  // "brk.cave". The logic and solid flags come from the groups in the first file.
  void Catalogues() {
    App("bits/_groups/g.xml", R"(<bits><bit name="logic"><logic>true</logic></bit>
                                     <bit name="solid"><solid>true</solid></bit></bits>)");
    App("bits/brk/b.xml", R"(<bits><bit name="cave" group="solid"/><bit name="caveb"/></bits>)");
    App("bits/lgc/l.xml", R"(<bits><bit name="aaa" group="logic"/><bit name="lckcon" group="logic"/>
                                  <bit name="h2o" group="logic"/></bits>)");
    App("bits/ldr/l.xml", R"(<bits><bit name="wlwdn"/></bits>)");
    App("bits/drs/d.xml", R"(<bits><bit name="cavehoblin"/><bit name="lampcave"/></bits>)");
    App("bits/rls/r.xml", R"(<bits><bit name="dang"><tag>rail</tag></bit></bits>)");
    App("bits/grn/g.xml", R"(<bits><bit name="jungle" group="solid"/><bit name="junback" group="solid"/></bits>)");
    App("units/u.xml", R"(<units><unit name="zomrouge"/><unit name="magicchest"/><unit name="railfiretrap"/>
                                <unit name="chekpoint"/></units>)");
  }
  // ASSERT_TRUE only leaves this helper: a failed write marks the test as failed, but the caller
  // still carries on.
  void Picture(int across, int down, const std::vector<std::vector<std::vector<uint32_t>>>& blocks) {
    ASSERT_TRUE(WritePngFile(tmp.path + "app/generator/patterns/rogue.png", across * 64, down * 64,
                             Layout(across, down, blocks)));
  }
  // Every block kind the layout knows, once.
  void FixtureLayout() {
    // The fourth block ends at its very first pixel, which gives the room with a single tile that
    // LogLinesAndTheDungeonsShape counts.
    Picture(3, 2, {
        {{K, K, K, K, K, K, K, K, K, K, K},
         {K, D, G, S, S, S, S, L, Y, D, K},
         {K, K, K, K, K, K, K, K, K, K, K},
         {E}},
        {{K, K, K, K, K, K, K, K, K},
         {K, D, X, C, T, P, P, D, K},
         {K, K, K, K, K, K, K, K, K},
         {E}},
        {{K, K, K, K, K, K, K, K, K},
         {K, D, G, H, S, S, S, D, K},
         {K, K, K, H, K, K, K, K, K},
         {E}},
        {{E, K, K, D}},
        {{K, K, K, K, K, K, K},
         {K, D, S, S, S, D, K},
         {K, K, K, K, K, K, K},
         {K, D, S, S, S, S, K},
         {E}},
        {{K, K, K, K, K, K, K},
         {K, D, S, D, S, D, K},
         {K, K, K, K, K, K, K}},
    });
  }
  std::string Make(const std::string& seed, const std::string& world, int size) {
    return MapGenerator(seed, world, size).GetMap();
  }
};

// The rooms that the "map goto" trigger areas link, by room.
std::map<std::string, std::set<std::string>> Links(const Map& m) {
  // The prefix "map goto " is 9 characters long. In "map goto room_2 24 40" the next space is at
  // 15, so 15 - 9 = 6 characters are taken: "room_2". Rooms with no such trigger get no entry.
  std::map<std::string, std::set<std::string>> out;
  for (const auto& [name, r] : m.rooms)
    for (const TriggerPtr& t : r->triggers) {
      const std::string& a = t->on_action;
      if (a.rfind("map goto ", 0) == 0) out[name].insert(a.substr(9, a.find(' ', 9) - 9));
    }
  return out;
}

// The action must match exactly; a single winning trigger is enough.
bool Wins(const Room& r) {
  for (const TriggerPtr& t : r.triggers)
    if (t->on_action == "map win") return true;
  return false;
}
}  // namespace

// Pins the output byte for byte. A change to the order of random draws, the fixture catalogues or
// FixtureLayout can alter these hashes even when the maps stay valid.
TEST_F(Generator, SameInputsSameMapAndGoldenHashes) {
  Catalogues();
  FixtureLayout();
  struct Case {
    const char* seed;
    const char* world;
    int size;
    uint64_t hash;
  } cases[] = {
      {"grubwick", "rogue", 0, 2747358319902536390ull},
      {"12.34", "rogue", 3, 12605453545999107096ull},
      {"seed", "jungle", 0, 1627642768114808631ull},
      {"ZOM-tober", "jungle", 3, 2754355784422112617ull},
  };
  for (const Case& c : cases) {
    std::string a = Make(c.seed, c.world, c.size);
    EXPECT_EQ(a, Make(c.seed, c.world, c.size)) << c.seed;
    EXPECT_EQ(Fnv(a), c.hash) << c.seed << " " << c.world << " " << c.size;
  }
  // An empty seed gives a different map on each call, unlike a given seed.
  EXPECT_NE(Make("", "rogue", 1), Make("", "rogue", 1));
  // Sizes are clamped to 0 to 3, so 7 acts as 3 and -1 as 0. World names are case-sensitive, and
  // the unknown "Jungle" falls back to rogue.
  EXPECT_EQ(Make("s", "rogue", 7), Make("s", "rogue", 3));
  EXPECT_EQ(Make("s", "jungle", -1), Make("s", "jungle", 0));
  EXPECT_EQ(Make("s", "Jungle", 1), Make("s", "rogue", 1));
  EXPECT_NE(Make("s", "jungle", 1), Make("s", "rogue", 1));
}

TEST_F(Generator, LogLinesAndTheDungeonsShape) {
  Catalogues();
  FixtureLayout();
  std::string text = Make("grubwick", "rogue", 3);
  std::string seed;
  // The prefix is 38 characters long, so what remains is the seed in use: "grubwick" extended to
  // 16 characters.
  for (const std::string& l : log)
    if (l.rfind("[MapGenerator] Building world: rogue3_", 0) == 0) seed = l.substr(38);
  EXPECT_EQ(seed.size(), 16u);
  EXPECT_EQ(seed.rfind("grubwick", 0), 0u);
  // Size 3 would normally make at least 9 rooms, but the fixture has six blocks and each is used
  // once, which caps the dungeon at 6.
  EXPECT_TRUE(Logged("[RougeWorld] Generating 6 rooms dungeon! Max vars: 6"));

  Map m;
  ASSERT_TRUE(m.ReadMap(text));
  EXPECT_EQ(m.GetMap(), text);  // a valid map text that reads back the same
  // The six made rooms are main and room_0 to room_4; room_5 is the empty end room.
  ASSERT_EQ(m.rooms.size(), 7u);
  EXPECT_EQ(m.last_room, "room_5");
  EXPECT_EQ(m.rooms.at("room_5")->TileCount(), 0u);
  int only_lock = 0;
  for (const auto& [name, r] : m.rooms) {
    if (name == "room_5") continue;
    EXPECT_EQ(r->light, 0x252525u) << name;
    EXPECT_EQ(r->stage_color, 0u);
    ASSERT_TRUE(r->Tile(0, 0, Map::LAYER_LOGIC)) << name;
    EXPECT_EQ(r->Tile(0, 0, Map::LAYER_LOGIC)->bit->name, "lgc.lckcon");
    if (r->TileCount() == 1) ++only_lock;  // the block that ends at its first pixel
    for (const UnitPtr& u : r->units) {
      // Units stand in the middle of a 16 pixel tile, so a unit in column 2 has x = 2 x 16 + 8 =
      // 40.
      EXPECT_EQ(int(u->x) % 16, 8);
      EXPECT_EQ(int(u->y) % 16, 8);
      EXPECT_TRUE(u->name == "zomrouge" || u->name == "magicchest" || u->name == "railfiretrap" ||
                  u->name == "chekpoint");
    }
    // The room is copied into a named capture because r is a structured binding, which lambdas
    // cannot capture directly before C++20.
    Map::ForEachMapBitInField(
        [&, room = r](const MapBitPtr& t) {
          const std::string& b = t->bit->name;
          // Tells whether the same cell has a tile on layer 0. Walls and water must have none
          // behind them, while doors, ladders, lamps and rails must have one.
          bool back = room->Tile(int(t->x), int(t->y), 0) != nullptr;
          if (b == "brk.cave" || b == "lgc.h2o") {
            EXPECT_FALSE(back) << b;
          }
          if (b == "drs.cavehoblin" || b == "ldr.wlwdn" || b == "drs.lampcave" || b == "rls.dang") {
            EXPECT_TRUE(back) << b;
          }
          if (b == "brk.cave") {
            EXPECT_EQ(t->z, 4);
          }
          if (b == "drs.cavehoblin" || b == "rls.dang") {
            EXPECT_EQ(t->z, 1);
          }
        },
        r->field);
  }
  EXPECT_EQ(only_lock, 1);
  EXPECT_TRUE(m.rooms.at("main")->Tile(1, 1, Map::LAYER_LOGIC));  // the start tile on the first door
  EXPECT_EQ(m.rooms.at("main")->Tile(1, 1, Map::LAYER_LOGIC)->bit->name, "lgc.aaa");
}

TEST_F(Generator, JungleColumnsAndStart) {
  Catalogues();
  Map m;
  ASSERT_TRUE(m.ReadMap(Make("seed", "jungle", 0)));
  ASSERT_EQ(m.rooms.size(), 1u);
  const Room& r = *m.rooms.at("main");
  std::vector<int> cols = r.field.Columns(4);
  ASSERT_FALSE(cols.empty());
  EXPECT_EQ(cols.front(), -3);
  EXPECT_EQ(cols.back(), 25);
  // Columns run from -3 to 25 without a gap: 25 + 3 + 1 = 29.
  EXPECT_EQ(cols.size(), 29u);
  int start = 0;
  r.field.Walk(Map::LAYER_LOGIC, [&](const TileRef& t) {
    EXPECT_EQ(t.x, -2);
    EXPECT_EQ(t.GetBit()->name, "lgc.aaa");
    // Rows grow downwards, so y + 1 is the cell under the start tile.
    EXPECT_TRUE(r.Tile(-2, t.y + 1, 4));  // stands on the ground
    ++start;
  });
  EXPECT_EQ(start, 1);
  // Rows of each ground column, in walk order.
  std::map<int, std::vector<int>> rows;
  r.field.Walk(Map::LAYER_MB_SOLID, [&](const TileRef& t) { rows[t.x].push_back(t.y); });
  for (int x : cols) {
    const std::vector<int>& ys = rows[x];
    ASSERT_FALSE(ys.empty()) << x;
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end())) << x;
    EXPECT_EQ(ys.back(), 11) << x;  // ground reaches down to row 11
    EXPECT_GE(ys.front(), -1);
    // With the last row fixed at 11, a column whose top is row 8 must hold 11 - 8 + 1 = 4 tiles.
    EXPECT_EQ(int(ys.size()), 11 - ys.front() + 1) << x;  // no holes
  }
  EXPECT_TRUE(r.triggers.empty());
  EXPECT_TRUE(r.units.empty());
}

// No picture is written here, so the generator must return the text of a default Map and report
// the problem in errorlog.txt instead of failing.
TEST_F(Generator, MissingLayoutIsLoggedAndGivesAnEmptyMap) {
  Catalogues();
  std::string text = Make("x", "rogue", 2);
  Map empty;
  EXPECT_EQ(text, empty.GetMap());
  std::string errors = Sys::disk->OpenStringFile(Sys::disk->folder_user + "errorlog.txt");
  EXPECT_NE(errors.find("Error in RougeWorld. No dungeon layout picture generator/patterns/rogue.png"), std::string::npos)
      << errors;
}

TEST_F(Generator, DeadEndOrDoorlessLastRoomStillWins) {
  Catalogues();
  // Block 0 has an entrance and an exit; block 1 a single door.
  Picture(2, 1, {{{K, K, K, K, K}, {K, D, S, D, K}, {K, K, K, K, K}, {E}},
                 {{K, K, K, K}, {K, D, S, K}, {K, K, K, K}, {E}}});
  // The seed decides which block becomes main, so forty seeds are tried and both counters must end
  // above zero to prove that each order was really tested.
  int dead_end_last = 0, lone_main = 0;
  for (int i = 0; i < 40; ++i) {
    Map m;
    ASSERT_TRUE(m.ReadMap(Make(std::to_string(i), "rogue", 0)));
    ASSERT_EQ(m.rooms.size(), 3u);
    const Room& last = *m.rooms.at("room_0");
    EXPECT_TRUE(Wins(last)) << i;
    if (!Links(m)["main"].empty()) {
      ++dead_end_last;  // entered through its only door, which now wins instead of leading back
      EXPECT_TRUE(Links(m)["room_0"].empty());
    } else {
      ++lone_main;
    }
  }
  EXPECT_GT(dead_end_last, 0);
  EXPECT_GT(lone_main, 0);

  // A last room without doors: the exit that would have led to it wins.
  Picture(2, 1, {{{K, K, K, K, K}, {K, D, S, D, K}, {K, K, K, K, K}, {E}}, {{E}}});
  int doorless = 0;
  for (int i = 0; i < 40; ++i) {
    Map m;
    ASSERT_TRUE(m.ReadMap(Make(std::to_string(i), "rogue", 0)));
    // A main room with only its lock tile is the doorless block, which has no exit to check.
    if (m.rooms.at("main")->TileCount() == 1) continue;  // the doorless block came first
    ++doorless;
    EXPECT_TRUE(Wins(*m.rooms.at("main"))) << i;
    EXPECT_FALSE(Wins(*m.rooms.at("room_0")));
  }
  EXPECT_GT(doorless, 0);
}

namespace {
// Undoes one xorshift step that shifts left 21, right 3 and left 4, so the shifts are reversed
// starting with the last. Each pass of x = y ^ (x << 4) makes at least 4 more low bits correct, so
// 8 passes cover all 32; 11 passes of 3 and 2 of 21 do the same.
uint32_t InvStep(uint32_t y) {
  uint32_t x = y;
  for (int i = 0; i < 8; ++i) x = y ^ (x << 4);
  y = x;
  for (int i = 0; i < 11; ++i) x = y ^ (x >> 3);
  y = x;
  for (int i = 0; i < 2; ++i) x = y ^ (x << 21);
  return x;
}
}  // namespace

TEST_F(Generator, DrawOfOneAndStuckGeneratorCannotBreakTheBlockChoice) {
  Catalogues();
  // Block 1 is told apart by its checkpoint.
  std::vector<uint32_t> px = Layout(2, 1, {{{K, K, K, K, K}, {K, D, S, D, K}, {K, K, K, K, K}, {E}},
                                           {{K, K, K, K, K}, {K, D, C, D, K}, {K, K, K, K, K}, {E}}});
  // The leading :: is needed because inside this fixture Picture names the helper method, which
  // hides the class.
  auto pic = std::make_shared<::Picture>(128, 64);
  pic->pixels = px;
  // RougeWorld is built directly here, without MapGenerator, so the test loads the unit and bit
  // catalogues itself.
  Unit::AllUnitsLoader();
  Bit::AllBitsLoader();

  Random one("any");
  one.state = InvStep(InvStep(0xFFFFFFFFu));  // the column draw is exactly 1
  // The copy takes the two draws so that one keeps its state for RougeWorld. Two backward steps
  // from 0xFFFFFFFF make the second draw exactly 1, which scaled by 2 columns would give index 2,
  // past the last index 1.
  Random probe = one;
  probe.Num();
  ASSERT_EQ(probe.Num(), 1.0);
  Map m;
  ASSERT_TRUE(m.ReadMap(RougeWorld(0, one, pic).map_s));
  ASSERT_EQ(m.rooms.size(), 3u);
  ASSERT_EQ(m.rooms.at("main")->units.size(), 1u);  // the last column, not one past it
  EXPECT_EQ(m.rooms.at("main")->units[0]->name, "chekpoint");

  // A state of 0 draws 0 for ever; the second room still finds the free block.
  Random zero("any");
  // Zero is a fixed point of xorshift, since shifting and xoring it gives 0 again. Redrawing until
  // a free block turns up would therefore never finish.
  zero.state = 0;
  Map z;
  ASSERT_TRUE(z.ReadMap(RougeWorld(3, zero, pic).map_s));
  EXPECT_EQ(z.rooms.size(), 3u);
  // Main took block 0, which has no checkpoint, so room_0 must hold block 1 and its single unit.
  EXPECT_TRUE(z.rooms.at("main")->units.empty());
  EXPECT_EQ(z.rooms.at("room_0")->units.size(), 1u);
  EXPECT_TRUE(Wins(*z.rooms.at("room_0")));
}

namespace {
// Points the app folder at the project's own data, so tests on this fixture write neither
// Catalogues nor a layout.
struct ShippedGenerator : Generator {
  std::string AppFolder() override { return GW_SOURCE_DATA_DIR; }
};
}  // namespace

TEST_F(ShippedGenerator, EveryRoomIsReachableFromMainAndTheLastRoomWins) {
  for (int size = 0; size <= 3; ++size)
    for (const char* seed : {"1", "grubwick", "zomtober", "42.5", "Марроу"}) {
      SCOPED_TRACE(std::string(seed) + " size " + std::to_string(size));
      Map m;
      ASSERT_TRUE(m.ReadMap(Make(seed, "rogue", size)));
      // (size + 1) x 2 rooms and one or two more (twelve blocks are enough for any size), plus the empty end.
      size_t made = m.rooms.size() - 1;
      // For size 0 this allows 3 to 4 made rooms, and for size 3 it allows 9 to 10.
      ASSERT_GE(made, size_t((size + 1) * 2 + 1));
      ASSERT_LE(made, size_t((size + 1) * 2 + 2));
      auto links = Links(m);
      std::set<std::string> seen = {"main"};
      std::deque<std::string> todo = {"main"};
      // Breadth-first walk from main; insert reports whether a room is new, so each is queued once
      // and loops between rooms end.
      while (!todo.empty()) {
        std::string r = todo.front();
        todo.pop_front();
        for (const std::string& n : links[r])
          if (seen.insert(n).second) todo.push_back(n);
      }
      std::string last;
      for (const auto& [name, r] : m.rooms) {
        if (name == m.last_room) {
          EXPECT_EQ(r->TileCount(), 0u);
          continue;
        }
        EXPECT_TRUE(seen.count(name)) << name;
        EXPECT_GT(r->units.size() + r->TileCount(), 10u) << name;
        // Rooms are visited in name order, and at most ten made rooms keep the numbers to one
        // digit, so the highest-numbered winning room is the one kept.
        if (Wins(*r)) last = name;
      }
      // The room made last is the one before the empty end room.
      int n = std::stoi(m.last_room.substr(5));
      // Skipping the 5 characters of "room_" leaves the number: an end room named room_9 means
      // room_8 must win.
      EXPECT_EQ(last, "room_" + std::to_string(n - 1));
      // Every way between rooms ends on a door of the room it leads to.
      for (const auto& [name, r] : m.rooms)
        for (const TriggerPtr& t : r->triggers) {
          if (t->on_action.rfind("map goto ", 0) != 0) continue;
          std::string rest = t->on_action.substr(9);
          std::string to = rest.substr(0, rest.find(' '));
          // The target is in pixels: "room_2 24 40" gives x 24 and y 40, which is tile (1, 2)
          // after dividing by 16. stoi stops at the space, so x does not swallow y.
          int x = std::stoi(rest.substr(rest.find(' ') + 1)), y = std::stoi(rest.substr(rest.rfind(' ') + 1));
          MapBitPtr door = m.rooms.at(to)->Tile(x / 16, y / 16, 1);
          ASSERT_TRUE(door) << t->on_action;
          EXPECT_EQ(door->bit->name, "drs.cavehoblin");
        }
    }
}
