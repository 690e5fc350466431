/*
 * Builds small maps in memory and checks how placing, replacing and removing tiles changes layers,
 * tags and edge codes. Tiles go in through SwitchMapBit and come back through GetMapBit, so the
 * layer asked for can be compared with the layer a tile ends up in. The last case runs the loops
 * over tiles and rooms while their callbacks change the map. Every case makes its own Map, so no
 * tiles carry over between them.
 */
#include <gtest/gtest.h>

#include "amap/EdgeChek.h"
#include "amap/IFieldChild.h"
#include "amap/Map.h"
#include "amap/Tags.h"

namespace {
BitPtr MakeBit(const std::string& key, int edge_type = 0, bool solid = false, int tag = 0, bool logic = false) {
  auto b = std::make_shared<Bit>();
  b->name = key;
  b->edge_type = edge_type;
  b->solid = solid;
  b->tag_id = tag;
  b->logic = logic;
  b->width = b->height = 16;
  return b;
}

// Counts refreshes, so the edge test can tell a code that changed from one that was worked out
// again with the same result.
struct CountingVisual : IFieldChild {
  int shakes = 0;
  void Shake(OnS*) override { ++shakes; }
  void Frame() override {}
  void Icon() override {}
  OnS* Onsi() const override { return nullptr; }
};
}  // namespace

TEST(Map, SwitchRoomNamesNewRoomsAndNeverLeavesADanglingRoom) {
  Map m;
  EXPECT_EQ(m.room->name, "main");
  m.SwitchRoom("room_0");
  m.SwitchRoom("room_2");
  // An empty name asks for a generated one, and a gap is filled first: room_0 and room_2 are
  // taken, so this gives room_1. With main that makes four rooms.
  EXPECT_EQ(m.SwitchRoom(""), "room_1");
  EXPECT_EQ(m.last_room, "room_1");
  EXPECT_EQ(m.rooms.size(), 4u);

  EXPECT_EQ(m.SwitchRoom("null"), "null");
  EXPECT_EQ(m.rooms.count("null"), 0u);
  ASSERT_TRUE(m.room);
  EXPECT_EQ(m.room->name, "null");
  // The dropped room is still a live room to work on (ASan would catch a freed one).
  m.SwitchMapBit(1, 1, 0, 0, 1, MakeBit("a.b"));
  EXPECT_EQ(m.room->TileCount(), 1u);
  m.ReadMap("<map><room><settings><name>null</name></settings></room></map>");
  ASSERT_TRUE(m.room);
  EXPECT_EQ(m.room->name, "null");
  EXPECT_EQ(m.rooms.count("null"), 0u);
  EXPECT_EQ(m.rooms.count("main"), 1u);
}

TEST(Map, PlacingMovesSolidAndLogicBitsCopiesScriptsAndSetsTags) {
  Map m;
  auto deco = MakeBit("p.deco");
  auto wall = MakeBit("p.wall", 0, true, Tags::WALL);
  wall->on_touch = "map win";
  wall->hp = 30;
  auto logic = MakeBit("p.start", 0, true, Tags::LADDER, true);
  m.SwitchMapBit(3, -2, 4, 0, 1, deco);
  // Layer 0 is asked for, but a solid bit goes to layer 4 and pushes out the deco there. The
  // script "null" stands for no script and is stored as empty text.
  m.SwitchMapBit(3, -2, 0, 0, 1, wall, "null");
  MapBitPtr t = m.GetMapBit(3, -2, 4);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->bit, wall);  // replaced what layer 4 held
  EXPECT_EQ(t->name, "3_-2_4");
  EXPECT_EQ(t->on_touch, "map win");
  EXPECT_TRUE(t->solid);
  EXPECT_EQ(t->hp_basic, 30);
  EXPECT_EQ(t->script, "");
  EXPECT_EQ(m.GetMapBit(3, -2, 0), nullptr);
  EXPECT_EQ(m.GetTag(3, -2), Tags::WALL);
  EXPECT_EQ(m.GetTagByPixels(48, -32), Tags::WALL);
  // Pixels are divided by 16 and rounded down: 47.9 falls in column 2, which has no tag, while 63
  // and -17 below still fall in cell 3, -2.
  EXPECT_EQ(m.GetTagByPixels(47.9, -32), 0);
  EXPECT_FALSE(m.IsTagNotAWall(63, -17));

  // This bit is both solid and logic, and logic wins: it lands in LAYER_LOGIC, not in layer 4 or
  // the requested layer 1. Only the logic tile gets the room name in data slot 2.
  m.SwitchMapBit(5, 5, 1, 0, 1, logic, "7");
  EXPECT_TRUE(m.GetMapBit(5, 5, Map::LAYER_LOGIC));
  EXPECT_EQ(m.GetMapBit(5, 5, Map::LAYER_LOGIC)->script, "7");
  EXPECT_EQ(m.GetMapBit(5, 5, Map::LAYER_LOGIC)->data.Get(2).Text(), "main");
  EXPECT_FALSE(t->data.Has(2));
  EXPECT_EQ(m.GetTag(5, 5), Tags::LADDER);
  // Removing the logic tile keeps its tag; removing from an empty cell of another layer clears it.
  m.SwitchMapBit(5, 5, Map::LAYER_LOGIC, 0, 1, nullptr);
  EXPECT_EQ(m.GetTag(5, 5), Tags::LADDER);
  // With no bit given there is nothing to redirect the call to layer 4, so the wall tile stays
  // there although the tag of its cell is gone.
  m.SwitchMapBit(3, -2, 0, 0, 1, nullptr);
  EXPECT_EQ(m.GetTag(3, -2), 0);
  EXPECT_TRUE(m.GetMapBit(3, -2, 4));
  int tags = 0;
  m.room->ShowMapTags([&](int, int, int) { ++tags; });
  EXPECT_EQ(tags, 1);
  // Rounding is downwards, not towards zero, or cells 0 and -1 would share pixels. GetTagVec gives
  // the middle of a cell: -1 * 16 + 8 = -8 and 2 * 16 + 8 = 40.
  EXPECT_EQ(Map::GetMapCord(-1), -1);
  EXPECT_EQ(Map::GetMapCord(31.9), 1);
  EXPECT_EQ(Map::GetTagVec(-1, 2), (MapPoint{-8, 40}));
}

TEST(Map, EdgeCodesOfRowsColumnsAndLoneTiles) {
  Map m;
  auto full = MakeBit("p.full", 15);
  auto v3 = MakeBit("p.v3", 3);
  auto plain = MakeBit("p.plain", 0);
  for (int x = 0; x < 3; ++x) m.SwitchMapBit(x, 0, 0, 0, 1, full);
  // For type 15 the code is a sum over matching neighbours: 1 for x - 1, 2 for y + 1, 4 for x + 1
  // and 8 for y - 1. The middle tile has both row neighbours, so 1 + 4 = 5.
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->edge, 4);
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, 5);
  EXPECT_EQ(m.GetMapBit(2, 0, 0)->edge, 1);
  for (int y = 0; y < 3; ++y) m.SwitchMapBit(10, y, 0, 0, 1, v3);
  // Type 3 looks only along the column and has its own codes: 16 with a neighbour at y + 1 only,
  // 14 with one at y - 1 only, and 15 with both or, as the lone tile below shows, with none.
  EXPECT_EQ(m.GetMapBit(10, 0, 0)->edge, 16);
  EXPECT_EQ(m.GetMapBit(10, 1, 0)->edge, 15);
  EXPECT_EQ(m.GetMapBit(10, 2, 0)->edge, 14);
  m.SwitchMapBit(20, 0, 0, 0, 1, v3);
  EXPECT_EQ(m.GetMapBit(20, 0, 0)->edge, 15);
  m.SwitchMapBit(30, 0, 0, 0, 1, full);
  EXPECT_EQ(m.GetMapBit(30, 0, 0)->edge, 0);
  m.SwitchMapBit(40, 0, 0, 0, 1, plain);
  EXPECT_EQ(m.GetMapBit(40, 0, 0)->edge, -1);

  // A 3 x 3 block: the centre is 15, corners and sides follow the table.
  for (int x = 50; x < 53; ++x)
    for (int y = 0; y < 3; ++y) m.SwitchMapBit(x, y, 1, 0, 1, full);
  int want[3][3] = {{6, 7, 3}, {14, 15, 11}, {12, 13, 9}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(m.GetMapBit(50 + x, y, 1)->edge, want[y][x]) << x << "," << y;

  // A turned or scaled tile gets no code and breaks the run; its neighbours are refreshed.
  auto visual = std::make_shared<CountingVisual>();
  m.GetMapBit(0, 0, 0)->visual = visual;
  m.SwitchMapBit(1, 0, 0, 0.5, 1, full);
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, -1);
  // Tile 0 loses its only neighbour, so its code drops from 4 to 0 and its visual is shaken once.
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->edge, 0);
  EXPECT_EQ(m.GetMapBit(2, 0, 0)->edge, 0);
  EXPECT_EQ(visual->shakes, 1);
  m.SwitchMapBit(1, 0, 0, 0, 2, full);
  EXPECT_EQ(m.GetMapBit(1, 0, 0)->edge, -1);
  m.SwitchMapBit(1, 0, 0, 0, 1, nullptr);
  EXPECT_EQ(m.GetMapBit(0, 0, 0)->edge, 0);
  EXPECT_EQ(visual->shakes, 1);  // no change, no refresh
}

TEST(Map, RemovingObjectsAndLoops) {
  Map m;
  auto u = std::make_shared<Unit>("u", 0, 0, 0, 1, false);
  auto other = std::make_shared<Unit>("v", 0, 0, 0, 1, false);
  m.room->units = {u, other};
  m.RemoveUnit(u);
  m.RemoveUnit(u);
  EXPECT_EQ(m.room->units.size(), 1u);
  // This trigger was never added to the room; removing it must do nothing, like the second removal
  // of the unit above.
  auto t = std::make_shared<Trigger>("", MapRect{});
  m.RemoveTrigger(t);
  EXPECT_TRUE(m.room->triggers.empty());

  auto b = MakeBit("p.x");
  auto l = MakeBit("p.l", 0, false, 0, true);
  m.SwitchMapBit(0, 0, 0, 0, 1, b);
  m.SwitchMapBit(0, 0, 1, 0, 1, b);
  m.SwitchMapBit(1, 1, 0, 0, 1, l);
  int all = 0, logic = 0, here = 0;
  m.ForEachMapBit([&](const MapBitPtr&) { ++all; });
  Map::ForEachLogicBit([&](const MapBitPtr&) { ++logic; }, m.room->field);
  std::vector<int> layers;
  m.ForEachMbInAllLayersInPoint(0, 0, [&](const MapBitPtr& t) { layers.push_back(t->z), ++here; });
  EXPECT_EQ(all, 3);
  EXPECT_EQ(logic, 1);
  EXPECT_EQ(layers, (std::vector<int>{0, 1}));
  // Callbacks may replace the very tile they get, and placing new ones does not extend the walk.
  m.ForEachMapBit([&](const MapBitPtr& t) {
    m.SwitchMapBit(int(t->x), int(t->y), t->z, 0, 1, t->bit, t->script);
    m.SwitchMapBit(int(t->x) + 1, int(t->y), t->z, 0, 1, t->bit);
  });
  all = 0;
  m.ForEachMapBit([&](const MapBitPtr&) { ++all; });
  EXPECT_EQ(all, 6);
  int rooms = 0;
  m.SwitchRoom("b");
  // The walk covers main and b. Room c is added during the first callback but is not visited, so
  // the count stays at 2.
  m.ForEachRoom([&](const RoomPtr&) { m.SwitchRoom("c"), ++rooms; });
  EXPECT_EQ(rooms, 2);
}
