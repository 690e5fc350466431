#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "amap/Map.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/SnapshotWalk.h"
#include "sys/RoundRandom.h"
#include "platform/text/NumText.h"
#include "playerdata/RoundStarter.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

TEST(RoundClock, SpeedStepTable) {
  Logic logic;  // no round and no player: the fps setting counts as 60
  struct Case {
    double asked, mult;
  } cases[] = {{1, 1}, {0.5, 0.5}, {0.1, 0.1}, {0.05, 0.1}, {0, 0.1}, {-3, 0.1}, {2, 2},
               {std::numeric_limits<double>::quiet_NaN(), 0.1}};
  for (const Case& c : cases) {
    logic.SetNewSpeed(c.asked);
    EXPECT_DOUBLE_EQ(Gh::MULT, c.mult) << c.asked;
    EXPECT_DOUBLE_EQ(Gh::DELTA, c.mult / 60) << c.asked;
  }
  Gh::BeginRound();
}

TEST(RoundRandomSource, SeededSequencesRepeatAndStayInRange) {
  RoundRandom::Seed(42);
  std::vector<double> a;
  for (int i = 0; i < 1000; ++i) a.push_back(RoundRandom::Num());
  RoundRandom::Seed(42);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RoundRandom::Num(), a[size_t(i)]);
  double lo = 1, hi = 0;
  for (double v : a) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0);
  EXPECT_LT(hi, 1);
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    int v = RoundRandom::Int(0, 2);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    ++seen[v];
  }
  for (int n : seen) EXPECT_GT(n, 50);
  EXPECT_EQ(RoundRandom::Int(5, 5), 5);
  EXPECT_EQ(RoundRandom::Int(5, 1), 5);
  RoundRandom::Seed(43);
  EXPECT_NE(RoundRandom::Num(), a[0]);
  RoundRandom::Reseed();
}

namespace {
struct Obj {
  int id;
};
}  // namespace

// A walk whose steps remove, add and replace entries of the very list it walks.
TEST(SnapshotWalkOfRoomLists, RemovalsAddsAndSwitchesMidWalkNeitherSkipNorRepeat) {
  std::vector<std::shared_ptr<Obj>> list;
  for (int i = 0; i < 6; ++i) list.push_back(std::make_shared<Obj>(Obj{i}));
  std::weak_ptr<Obj> removed = list[3];
  std::vector<int> seen;
  const std::vector<std::shared_ptr<Obj>>* live = &list;
  SnapshotWalk<Obj>([&] { return live; },
                    [&](const std::shared_ptr<Obj>& o) {
                      seen.push_back(o->id);
                      if (o->id == 1) {  // kills a later one and itself, spawns a new one
                        list.erase(list.begin() + 3);
                        list.erase(list.begin() + 1);
                        list.push_back(std::make_shared<Obj>(Obj{9}));
                      }
                    });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_TRUE(removed.expired());
  // Backwards, and the list switched for another (a room switch) in the middle: the walk ends.
  std::vector<std::shared_ptr<Obj>> other = {std::make_shared<Obj>(Obj{7})};
  seen.clear();
  live = &list;
  SnapshotWalk<Obj>(
      [&] { return live; },
      [&](const std::shared_ptr<Obj>& o) {
        seen.push_back(o->id);
        if (o->id == 4) live = &other;
      },
      true);
  EXPECT_EQ(seen, (std::vector<int>{9, 5, 4}));
}

// Two runs of one map with one recorded input give the same state frame for frame, and the clock and
// condition follow the recorded sequence exactly.
TEST(RoundDeterminism, TheSameInputGivesTheSameRoundFrameForFrame) {
  MapText m;
  m.Room("main").Tile(4, 0, 4, "grf.canvas").Tile(4, 30, 10, "grf.canvas").Unit("lootbox", 120, 40).Unit("magicchest", 160, 40);
  // A floor, so that the hero and the boxes stand instead of falling out of the room (which would bring
  // deaths of their own into the recorded sequence).
  for (int x = 0; x < 30; ++x) m.Room("main").Tile(4, x, 8, "wls.steel");
  m.Room("cave").Unit("lootbox", 30, 30);
  auto record = [&](uint64_t seed) {
    RoundRun::Options o;
    o.seed = seed;
    RoundRun r(o);
    r.Start(m.Text(), std::make_shared<RoundStarter>(40));
    std::vector<RoundEvent> input = {
        RoundEvent::Down(5, 68),   RoundEvent::Up(30, 68),   RoundEvent::Down(31, 32), RoundEvent::Up(35, 32),
        RoundEvent::Deactivate(40), RoundEvent::Activate(41),
        RoundEvent::Call(60, [&] { r.L().BackButton(); }),  // resume from the pause the deactivation made
        RoundEvent::Call(70, [&] { r.Round().SwitchRoom("cave", 20, 20); }),
        RoundEvent::Call(90, [&] { r.L().UmanDead("fail"); }),
        RoundEvent::Call(400, [&] { r.L().WinGame(); }),
    };
    std::vector<RoundDigest> trace = r.Run(560, input);
    std::vector<std::string> skins;
    for (const auto& [n, room] : r.Round().map->rooms)
      for (const auto& u : room->units) skins.push_back(u->name + std::to_string(u->skin));
    return std::make_pair(trace, skins);
  };
  auto [one, skins_one] = record(7);
  auto [two, skins_two] = record(7);
  ASSERT_EQ(one.size(), two.size());
  for (size_t f = 0; f < one.size(); ++f) ASSERT_EQ(one[f].Text(), two[f].Text()) << "frame " << f;
  EXPECT_EQ(skins_one, skins_two);
  EXPECT_EQ(TraceHash(one), TraceHash(two));
  // The clock and the condition as the round's rules give them (what the other parts do to the hero
  // is not part of this hash).
  uint64_t h = 1469598103934665603ull;
  for (const RoundDigest& d : one) {
    std::string s = d.room + " " + std::to_string(d.condition) + " " + NumText::Of(d.time) + " " + NumText::Of(d.mult);
    for (unsigned char ch : s) {
      h ^= ch;
      h *= 1099511628211ull;
    }
  }
  EXPECT_EQ(one[39].condition, 0);
  EXPECT_EQ(one[45].condition, 1);
  EXPECT_EQ(one[75].room, "cave");
  EXPECT_EQ(one.back().condition, 3);
  EXPECT_EQ(h, 13509557943661307004ull) << "clock hash";
}
