#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "amap/Unit.h"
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
std::string Floor() {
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
    r.Start(Floor());
    alone_start = Statics();
    alone = PlayFloor(r);
  }
  RoundRun r;
  r.Start(Pool());
  r.Run(137, {RoundEvent::Down(5, RIGHT), RoundEvent::Down(30, JUMP), RoundEvent::Up(34, JUMP)});
  ASSERT_NE(Gh::WATER, 0) << "the first round ran by its water";
  ASSERT_GT(r.Count("nosuchcommand"), 0) << "the first round logged its failing line";
  ASSERT_NE(Skills::COUNTER, 0) << "the first round's skill counter ran";
  r.Next(Floor());
  EXPECT_EQ(Statics(), alone_start);
  const std::vector<RoundDigest> after = PlayFloor(r);
  EXPECT_EQ(FirstDifference(alone, after), "");
  EXPECT_EQ(TraceHash(alone), TraceHash(after));
}
