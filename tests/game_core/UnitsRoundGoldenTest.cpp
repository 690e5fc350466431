#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A yard with a ladder, a jeep, walkers, a walking robot and a loot box.
std::string Yard() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 60; ++x) main.Tile(4, x, 8, "wls.steel");
  for (int y = 2; y < 8; ++y) main.Tile(2, 1, y, "ldr.wlwdn");
  main.Tile(4, 40, 7, "wls.steel");
  main.Unit("jeep", 200, 110).Unit("zombie", 400, 100).Unit("zomrouge", 700, 100).Unit("bigbot", 600, 100);
  main.Unit("lootbox", 520, 100);
  return m.Text();
}

constexpr int A = 65, D = 68, W = 87, SPACE = 32, CTRL = 17, ENTER = 13, SHIFT = 16;

std::vector<RoundEvent> Recorded() {
  auto hold = [](int key, int from, int to) { return std::vector<RoundEvent>{RoundEvent::Down(from, key), RoundEvent::Up(to, key)}; };
  std::vector<RoundEvent> e;
  for (auto part : {hold(D, 20, 35), hold(W, 40, 100), hold(SPACE, 100, 104), hold(D, 104, 200), hold(ENTER, 200, 202),
                    hold(D, 205, 300), hold(SPACE, 305, 320), hold(A, 320, 350), hold(ENTER, 360, 362),
                    hold(SHIFT, 370, 372), hold(D, 380, 480), hold(SPACE, 400, 403), hold(CTRL, 420, 500)})
    e.insert(e.end(), part.begin(), part.end());
  // The robot takes off on its jet now and then.
  for (int f : {200, 320, 480})
    e.push_back(RoundEvent::Call(f, [] {
      for (const UnitPtr& u : Game::g->map->room->units)
        if (u->name == "bigbot") u->jump = !u->jump;
    }));
  return e;
}

std::vector<RoundDigest> Play() {
  RoundRun r;
  r.Start(Yard());
  Game::user->settings.cold_keyboard = false;
  auto trace = r.Run(600, Recorded());
  return trace;
}
}  // namespace

// The movers, the player's vehicle and the units pass on recorded input: two runs give the same round,
// frame for frame. A change to the motion rules, the bodies or the frame order changes the golden hash;
// print TraceHash(a) to take the new one after checking the change is meant.
TEST(UnitsRound, RecordedInputGivesTheSameRoundEveryTime) {
  std::vector<RoundDigest> a = Play(), b = Play();
  ASSERT_EQ(a.size(), 600u);
  for (size_t f = 0; f < a.size(); ++f) ASSERT_EQ(a[f], b[f]) << "frame " << f;
  // The run went where the input led it: up the ladder, into the jeep (out of the room's list) and far
  // along, out on its roof, the next hero on foot to the end.
  EXPECT_LT(a[99].hero_y, 60);
  EXPECT_EQ(a[250].units_alive, a[0].units_alive - 1);
  EXPECT_GT(a[299].hero_x, 400);
  EXPECT_EQ(a[365].units_alive, a[0].units_alive);
  EXPECT_EQ(a.back().hero_id, 1);
  EXPECT_EQ(a.back().condition, 0);
  EXPECT_EQ(TraceHash(a), 7757839507620186804ull) << "trace hash " << TraceHash(a);
}
