// The developer editor's map merge: another map file's rooms added to the edited map under new names,
// their doors renamed with them so that they still lead where they led.
#include <gtest/gtest.h>

#include "DevEditorWorld.h"
#include "amap/Map.h"
#include "amap/Trigger.h"
#include "game_core/GrubwickTheGame.h"
#include "map_editor/devdev/MergerMaps.h"
#include "playerdata/RoundStarter.h"
#include "support/MapText.h"

namespace {
using Merge = DevEditorWorld;

TriggerPtr TriggerAt(const Room& r, double x, double y) {
  for (const TriggerPtr& t : r.triggers)
    if (t->x == x && t->y == y) return t;
  return nullptr;
}

// A map of two rooms whose doors lead into each other, one more door to a room it does not have.
std::string TwoRooms() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = 0; x < 8; ++x) main.Tile(4, x, 4, "wls.brick");
  main.Trigger("on_action=map goto cave 40 48", 16, 32, 32, 32)
      .Trigger("on_player_touch=map goto nowhere 1 2", 96, 32, 16, 16)
      .Trigger("on_load=this set onaction map goto cave 8 8", 200, 0, 8, 8);
  auto& cave = m.Room("cave");
  for (int x = 0; x < 8; ++x) cave.Tile(4, x, 4, "wls.dirt");
  cave.Trigger("on_action=map goto main 32 48", 16, 32, 32, 32);
  return m.Text();
}
}  // namespace

TEST_F(Merge, ATwoRoomMapMergedIntoAOneRoomMapGivesThreeRoomsWhoseDoorsStillLeadWhereTheyLed) {
  // The edited map: one room.
  MapText one;
  one.Room("main").Tile(4, 0, 0, "wls.steel");
  M().ReadMap(one.Text());
  Ed().OpenRoom("main");
  Put(desk + "two.xml", TwoRooms());
  Tool("mergermaps");
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(Chooser()->headline, "Chose map");
  Answer(desk + "two.xml");

  // "cave" comes first in the map's order, then "main"; the edited map's room and view stay.
  ASSERT_EQ(M().rooms.size(), 3u);
  EXPECT_EQ(R().name, "main");
  ASSERT_TRUE(M().rooms.count("room_0") && M().rooms.count("room_1"));
  const Room& cave = *M().rooms["room_0"];
  const Room& main = *M().rooms["room_1"];
  EXPECT_EQ(cave.name, "room_0");
  EXPECT_EQ(main.name, "room_1");
  EXPECT_EQ(cave.Tile(0, 4, 4)->bit->name, "wls.dirt");
  EXPECT_EQ(main.Tile(0, 4, 4)->bit->name, "wls.brick");
  EXPECT_EQ(M().rooms["main"]->Tile(0, 0, 4)->bit->name, "wls.steel");
  EXPECT_EQ(TriggerAt(main, 16, 32)->on_action, "map goto room_0 40 48");
  EXPECT_EQ(TriggerAt(cave, 16, 32)->on_action, "map goto room_1 32 48");
  EXPECT_EQ(TriggerAt(main, 96, 32)->on_player_touch, "map goto nowhere 1 2");  // no room of that map
  EXPECT_EQ(TriggerAt(main, 200, 0)->on_load, "this set onaction map goto room_0 8 8");
  // Saved with them.
  const std::string text = M().GetMap();
  EXPECT_NE(text.find("on_action=map goto room_0 40 48"), std::string::npos);

  // Played from the door of the old "main": the action key leads into the old "cave".
  auto start = std::make_shared<RoundStarter>(31);
  start->room = "room_1";
  start->force_place_point = true;
  start->x = 32;
  start->y = 56;
  Ed().Events("click_and_play", start);
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr && Game::g->map && Game::g->map->room; }, 120));
  Steps(20);
  ASSERT_EQ(Game::g->map->room->name, "room_1");
  run->h.KeyPress(13);
  ASSERT_TRUE(WaitFor([] { return Game::g && Game::g->map->room->name == "room_0"; }, 120));
}

TEST_F(Merge, NewNamesSkipTheEditedMapsOwnAndAFileThatIsNoMapAddsNothing) {
  MapText have;
  have.Room("main");
  have.Room("room_0");
  M().ReadMap(have.Text());
  Ed().OpenRoom("main");
  Put(desk + "two.xml", TwoRooms());
  EXPECT_EQ(MergerMaps::Merge(desk + "two.xml"), 2);
  EXPECT_EQ(M().rooms.size(), 4u);
  EXPECT_TRUE(M().rooms.count("room_1") && M().rooms.count("room_2"));
  EXPECT_EQ(TriggerAt(*M().rooms["room_2"], 16, 32)->on_action, "map goto room_1 40 48");

  for (const char* junk : {"not a map at all", "<map><room>", ""}) {
    Put(desk + "junk.xml", junk);
    EXPECT_EQ(MergerMaps::Merge(desk + "junk.xml"), 0) << junk;
    EXPECT_EQ(M().rooms.size(), 4u) << junk;
  }
  EXPECT_GE(run->Count("Nothing merged: " + desk + "junk.xml holds no map"), 3);
}

TEST(MergerMaps, OnlyGotoWordsThatNameAMergedRoomChange) {
  const std::map<std::string, std::string> names = {{"main", "room_4"}, {"cave", "room_5"}};
  struct Case {
    const char* line;
    const char* want;
  };
  const Case cases[] = {
      {"map goto cave 1 2", "map goto room_5 1 2"},
      {"map goto cave 1 2 dae", "map goto room_5 1 2 dae"},
      {"map goto 10 20", "map goto 10 20"},          // the same room
      {"map goto cave 1", "map goto cave 1"},        // too few words to be a door
      {"this goto cave 1 2", "this goto cave 1 2"},  // not a map command
      {"map info cave", "map info cave"},
      {"this set onaction map goto main 3 4", "this set onaction map goto room_4 3 4"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MergerMaps::Renamed(c.line, names), c.want) << c.line;
}
