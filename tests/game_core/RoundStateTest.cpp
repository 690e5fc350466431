#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/MapServices.h"
#include "amap/Unit.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/Behaviour.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "platform/text/NumText.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

// A round begins from the same state whatever round ran before it in the same process: what one round
// leaves in the process-wide clock, flags and counters is gone when the next one starts.
namespace {
constexpr int RIGHT = 68, JUMP = 32;

// The round played first: a pool (the water surface at row 9), the hero running and jumping about for a
// while, and a trigger line that fails every frame it is touched.
std::string Pool() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -2; x < 40; ++x) main.Tile(4, x, 12, "wls.steel");
  main.Tile(7, 3, 9, "lgc.h2o");
  main.Trigger("on_touch=map nosuchcommand 1", 0, 100, 600, 100);
  return m.Text();
}

// The round that must not notice: a floor, and the hero short of 20 hit points with the skill that gives
// one back every 30th frame of the skill counter.
std::string RoundFloor() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -2; x < 60; ++x) main.Tile(4, x, 8, "wls.brick");
  return m.Text();
}

// The process-wide state a round reads, as text.
std::string Statics() {
  return "time=" + NumText::Of(Gh::TIME) + " mult=" + NumText::Of(Gh::MULT) + " delta=" + NumText::Of(Gh::DELTA) +
         " water=" + std::to_string(Gh::WATER) + " light=" + std::to_string(Gh::LIGHT) +
         " active_light=" + std::to_string(Gh::ACTIVE_LIGHT) + " counter=" + std::to_string(Skills::COUNTER) +
         " reborn_used=" + std::to_string(Skills::REBORN_USED);
}

std::vector<RoundDigest> PlayFloor(RoundRun& r) {
  return r.Run(150, {RoundEvent::Call(0,
                                      [&r] {
                                        PlayerLogic& p = *r.L().player_logic;
                                        Game::uman->Hero(p.current_uman_id)->skill = Skills::nobro;
                                        p.mainunit->hp = p.mainunit->hp_basic - 20;
                                      }),
                     RoundEvent::Down(10, RIGHT), RoundEvent::Up(70, RIGHT)});
}

// The first frame whose digests differ, for the message.
std::string FirstDifference(const std::vector<RoundDigest>& a, const std::vector<RoundDigest>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!(a[i] == b[i])) return "frame " + std::to_string(i) + ":\n  " + a[i].Text() + "\n  " + b[i].Text();
  return a.size() == b.size() ? "" : "lengths differ";
}
}  // namespace

TEST(RoundState, TheNextRoundStartsAsIfAlone) {
  std::string alone_start;
  std::vector<RoundDigest> alone;
  {
    RoundRun r;
    r.Start(RoundFloor());
    alone_start = Statics();
    alone = PlayFloor(r);
  }
  RoundRun r;
  r.Start(Pool());
  r.Run(137, {RoundEvent::Down(5, RIGHT), RoundEvent::Down(30, JUMP), RoundEvent::Up(34, JUMP)});
  ASSERT_NE(Gh::WATER, 0) << "the first round ran by its water";
  ASSERT_GT(r.Count("nosuchcommand"), 0) << "the first round logged its failing line";
  ASSERT_NE(Skills::COUNTER, 0) << "the first round's skill counter ran";
  r.Next(RoundFloor());
  EXPECT_EQ(Statics(), alone_start);
  const std::vector<RoundDigest> after = PlayFloor(r);
  EXPECT_EQ(FirstDifference(alone, after), "");
  EXPECT_EQ(TraceHash(alone), TraceHash(after));
}

// The round is published in Game::g once it stands: while it loads (the catalogues are read before its
// first run), whatever looks it up finds none; its first run's load scripts find the whole round.
TEST(RoundState, PublishedOnlyOnceItStands) {
  RoundRun r;
  std::vector<std::string> seen;
  r.StartWith([&](std::string* map, std::shared_ptr<RoundStarter>*) {
    MapText m;
    m.Room("main").Tile(4, 0, 8, "wls.brick").Unit("zombie", 40, 100).Trigger("on_load=map rv loaded yes", 0, 0, 16, 16);
    *map = m.Text();
    MapServices::services.SetUnitBehaviour = [&seen](Unit& u) {
      seen.push_back(std::string("catalogue: ") + (Game::g ? "a round" : "no round"));
      Behaviour::SetUnitBehaviour(u);
    };
    GrubwickTheGame::services.run_script = [&seen](const std::shared_ptr<OnS>& o, const std::string& event) {
      GrubwickTheGame* g = Game::g;
      seen.push_back(std::string("load pass: ") + (g && g->map && g->fzx && Logic::Now() ? "the whole round" : "a part"));
      OnsScript run(o, nullptr, event, true, true);
    };
  });
  // Loading first, with no round to find; then the run (its map read again, its load pass).
  const auto published = std::find_if(seen.begin(), seen.end(), [](const std::string& s) { return s != "catalogue: no round"; });
  EXPECT_NE(published, seen.begin()) << "the catalogue is read while the round loads";
  EXPECT_EQ(std::count(published, seen.end(), "catalogue: no round"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "load pass: a part"), 0);
  EXPECT_GT(std::count(seen.begin(), seen.end(), "load pass: the whole round"), 0);
  EXPECT_EQ(r.L().round_vars.at("loaded"), "yes");
  EXPECT_EQ(Game::g.get(), &r.Round());
}
