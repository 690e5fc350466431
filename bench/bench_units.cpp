// One units pass of a busy room beside the physics step of the same frame: 200 units of every motion
// kind (walkers, robots on their jets, cars, helicopters, loot boxes) on a room of 3,000 tiles, with the
// hero. The physics step is the frame's other big cost and the baseline a units pass should stay well
// under; both run on the same room, one after the other, as a logic frame runs them.
//
// The pass in long rooms: 50 units spread over 1,500 columns of floor, and 16 times both (800 units on
// 24,000 columns, as the editor and the generator can make). A pass that stays linear costs the long
// room at most 1.2 times sixteen times the short one; run with repetitions and random interleaving so
// that the two rounds are measured in turn.
#include <benchmark/benchmark.h>

#include "BenchPage.h"
#include "BenchWorld.h"

#include <memory>
#include <string>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "platform/device/Device.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/Disk.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"

namespace {
// Columns of floor two tiles deep, and the units standing on it `spacing` pixels apart.
std::string BusyRoom(int columns = 1500, int count = 200, int spacing = 110) {
  std::string field, units;
  const char* kinds[] = {"zombie", "zomrouge", "bigbot", "jeep", "heli", "lootbox", "zombie", "bigbot"};
  field += "<l id=\"4\">";
  for (int x = 0; x < columns; ++x) {
    field += "<x id=\"" + std::to_string(x) + "\">";
    for (int y = 20; y < 22; ++y) field += "<y id=\"" + std::to_string(y) + "\" bit=\"wls.steel\" rotation=\"0\" scale=\"1\" script=\"\"/>";
    field += "</x>";
  }
  field += "</l>";
  for (int i = 0; i < count; ++i)
    units += "<u name=\"" + std::string(kinds[i % 8]) + "\" x=\"" + std::to_string(40 + i * spacing) +
             "\" y=\"290\" db=\"0\" scale=\"1\" script=\"\"/>";
  return BenchRoomMap(units, field);
}

// The round of a room (built again when another one is asked for).
GrubwickTheGame& Round(int columns = 1500, int count = 200, int spacing = 110) {
  static bool parts = (BenchParts("/tmp/gw_bench_units/", true), true);
  (void)parts;
  static std::string made;
  const std::string want = std::to_string(columns) + "/" + std::to_string(count) + "/" + std::to_string(spacing);
  if (made != want) {
    made = want;
    Game::g.Make(BusyRoom(columns, count, spacing), std::make_shared<RoundStarter>(20), false);
    Gh::DELTA = 1.0 / 60;
    // Everyone on the move: walkers and cars both ways, robots now and then on their jets.
    int k = 0;
    for (const UnitPtr& u : Game::g->map->room->units) {
      u->h_move = (k++ % 2) ? 1 : -1;
      if (u->jet > 0) u->jump = true;
    }
    for (int i = 0; i < 60; ++i) Game::g->logic->Frame();
  }
  return *Game::g;
}

void BM_UnitsPass(benchmark::State& st) {
  GrubwickTheGame& g = Round();
  for (auto _ : st) g.logic->units_logic->Frame();
  st.counters["units"] = double(g.map->room->units.size());
}
BENCHMARK(BM_UnitsPass)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfTheSameRoom(benchmark::State& st) {
  GrubwickTheGame& g = Round();
  for (auto _ : st) g.fzx->Frame(Gh::DELTA, 0, 0);
  st.counters["bodies"] = double(g.map->room->units.size() + g.map->room->TileCount());
}
BENCHMARK(BM_PhysicsStepOfTheSameRoom)->Unit(benchmark::kMicrosecond);

// Range: how many times the short room (50 units on 1,500 columns).
void BM_UnitsPassSpread(benchmark::State& st) {
  const int k = int(st.range(0));
  GrubwickTheGame& g = Round(1500 * k, 50 * k, 440);
  for (auto _ : st) g.logic->units_logic->Frame();
  st.counters["units"] = double(g.map->room->units.size());
  st.counters["columns"] = 1500.0 * k;
}
BENCHMARK(BM_UnitsPassSpread)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  return bench_page::Main(argc, argv, "bench_units",
                          {{"units pass, 16 times the units and the room over 16 times the short room",
                            "BM_UnitsPassSpread/16", "BM_UnitsPassSpread/1", 16, 1.2}});
}
