#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/Camera.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapOnLoadAndLogicReader.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// Records every load script as "<kind>:<room>:<script>" and stands in for the commands the pass relies on:
// "map set waterlevel" sets the water at the tile's row, "map kill_next" takes the tile right of it away.
struct LoadRecorder {
  std::vector<std::string> runs;
  void Install() {
    GrubwickTheGame::services.run_script = [this](const std::shared_ptr<OnS>& o, const std::string& event) {
      Room& room = *Game::g->map->room;
      runs.push_back(std::to_string(o->on_type) + ":" + room.name + ":" + o->on_load);
      if (o->on_load == "map set waterlevel") room.water_level = int(o->y) * 16;
      if (o->on_load == "map add light 0:0xffcc77::1:0.3:3:3")
        Game::g->map->SwitchMapBit(int(o->x) + 1, int(o->y), Map::LAYER_LOGIC, 0, 1, nullptr);
    };
  }
};
}  // namespace

TEST(LoadPass, CanvasExtentsWaterAndTheLogicLayer) {
  RoundRun r;
  LoadRecorder rec;
  rec.Install();
  MapText m;
  m.Room("main").Tile(4, 2, 3, "grf.canvas").Tile(4, 40, 12, "grf.canvas").Tile(7, 5, 9, "lgc.h2o");
  m.Room("lone").Tile(4, 7, 7, "grf.canvas").Tile(7, 1, 20, "lgc.h2o");
  m.Room("dry").Tile(7, 1, 1, "lgc.bsp1");
  r.Start(m.Text());
  Map& map = *r.Round().map;
  const Room& main = *map.rooms.at("main");
  EXPECT_EQ(main.min_x, 32);
  EXPECT_EQ(main.max_x, 656);
  EXPECT_EQ(main.max_y, 208);
  EXPECT_TRUE(std::isnan(main.min_y));
  // The round entered "main": its camera clamps to the extent.
  EXPECT_TRUE(r.L().HasExtent());
  EXPECT_EQ(r.L().min_x, 32);
  // One canvas tile fixes nothing.
  const Room& lone = *map.rooms.at("lone");
  EXPECT_TRUE(std::isnan(lone.max_x));
  // Logic tiles ran their script and are gone; other tiles stay.
  EXPECT_EQ(main.Tile(5, 9, 7), nullptr);
  EXPECT_NE(main.Tile(2, 3, 4), nullptr);
  // The under-water trigger: 60 pixels beyond the extent on each side, 8 below the surface.
  ASSERT_FALSE(main.triggers.empty());
  const Trigger& w = *main.triggers.back();
  EXPECT_EQ(w.on_frame_ID, MapOnLoadAndLogicReader::UNDER_WATER);
  EXPECT_EQ(w.x, 32 - 60);
  EXPECT_EQ(w.y, 144 + 8);
  EXPECT_EQ(w.width, 656 - 32 + 120);
  EXPECT_EQ(w.height, 208 - 144 + 30);
  for (int i = 0; i < OnS::ON_ACT_LEN; ++i) EXPECT_TRUE(w.Event(i).empty());
  // Without an extent only the top edge means anything; a dry room gets none.
  ASSERT_EQ(lone.triggers.size(), 1u);
  EXPECT_EQ(lone.triggers[0]->y, 320 + 8);
  EXPECT_TRUE(map.rooms.at("dry")->triggers.empty());
  EXPECT_EQ(rec.runs.size(), 3u);
}

TEST(LoadPass, UnitsThenTilesThenTriggersAndAScriptMayRemoveALaterTile) {
  RoundRun r;
  LoadRecorder rec;
  rec.Install();
  MapText m;
  // The lamp's load script (a stand-in) removes the logic tile right of it before that tile's turn.
  m.Room("main")
      .Trigger("on_load=map trigger_one", 0, 0, 16, 16)
      .Tile(7, 3, 1, "lgc.bsm1")
      .Tile(0, 2, 1, "drs.lampcave")
      .Unit("chekpoint", 32, 32)
      .Trigger("on_load=map trigger_two", 32, 0, 16, 16);
  r.Start(m.Text());
  std::vector<std::string> want = {"1:main:map chekpoint", "3:main:map add light 0:0xffcc77::1:0.3:3:3",
                                   "2:main:map trigger_one", "2:main:map trigger_two"};
  EXPECT_EQ(rec.runs, want);
}

TEST(LoadPass, ARoomWithoutExtentIsNotClamped) {
  RoundRun r;
  MapText m;
  m.Room("main");
  r.Start(m.Text());
  EXPECT_FALSE(r.L().HasExtent());
  Camera& cam = *r.L().camera;
  double x0 = cam.x, y0 = cam.y;
  for (int i = 0; i < 50; ++i) {
    cam.SetTarget(-900, 700);
    cam.Frame();
  }
  // It moved freely toward the target instead of sticking to the start values of the extent.
  EXPECT_LT(cam.x, x0 - 500);
  EXPECT_GT(cam.y, y0 + 500);
  EXPECT_LT(std::fabs(cam.x), 1e6);
}

// A load script that switches the current room (a stand-in for "goto" at load) does not make the pass
// skip the rest of its room or act on the other room.
TEST(LoadPass, AScriptThatSwitchesRoomsMidRoomLeavesThePassOnItsRoom) {
  RoundRun r;
  std::vector<std::string> runs;
  GrubwickTheGame::services.run_script = [&runs](const std::shared_ptr<OnS>& o, const std::string&) {
    runs.push_back(Game::g->map->room->name + ":" + o->on_load);
    if (o->on_load == "map set backspeed 1") Game::g->map->SwitchRoom("other");
  };
  MapText m;
  m.Room("main").Tile(7, 1, 1, "lgc.bsp1").Tile(7, 2, 1, "lgc.bsm1").Trigger("on_load=map after", 0, 0, 8, 8);
  m.Room("other").Tile(7, 5, 5, "lgc.bsm1");
  r.Start(m.Text());
  std::sort(runs.begin(), runs.end());
  std::vector<std::string> want = {"main:map after", "main:map set backspeed -1", "main:map set backspeed 1",
                                   "other:map set backspeed -1"};
  EXPECT_EQ(runs, want);
  for (const auto& [n, room] : r.Round().map->rooms) {
    int logic_tiles = 0;
    room->field.Walk(Map::LAYER_LOGIC, [&](const TileRef&) { ++logic_tiles; });
    EXPECT_EQ(logic_tiles, 0) << n;
  }
}
