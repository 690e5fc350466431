// One units frame of 200 units of mixed brains (walkers and hunters, soldiers, turrets, rail platforms and
// rail guns on their tracks, pistons, elevators with their buttons, the witch and both bosses) on a room of
// 3,000 floor tiles, beside the physics step of the same frame. The physics step is the frame's other big
// cost, run on the same room right after, as a logic frame runs them; the brain steps of the pass on their
// own show the brains' share of it.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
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
constexpr int FLOOR_ROW = 20;  // two rows of floor: 1,500 columns x 2 = 3,000 tiles

struct Kind {
  const char* name;
  enum Rails { NONE, ACROSS, UP } rails;
};
// Ten slots of 110 px repeat twenty times; rail units get a short track of their own, a lift a button beside
// its shaft (so the room holds 220 units); the empty slot takes the witch, a boss or the train gun in turn.
const char* const BIG[] = {"witchmushroom", "kadrom", "gorvatx1", "trainartgun"};
const Kind KINDS[] = {{"zombie", Kind::NONE},         {"susolder", Kind::NONE},  {"tourelle_ak", Kind::NONE},
                      {"railfiretrap", Kind::ACROSS}, {"railgun", Kind::ACROSS}, {"piston", Kind::UP},
                      {"lift", Kind::UP},             {"", Kind::NONE},          {"zomrouge", Kind::NONE},
                      {"susolder", Kind::NONE}};

std::string Tile(int y, const char* bit) {
  return "<y id=\"" + std::to_string(y) + "\" bit=\"" + bit + "\" rotation=\"0\" scale=\"1\" script=\"\"/>";
}

std::string UnitAt(const char* name, int x, int y) {
  return "<u name=\"" + std::string(name) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" db=\"0\" scale=\"1\" script=\"\"/>";
}

std::string BrainRoom() {
  std::vector<std::string> rails(1500);  // layer 2 cells per column
  std::string units;
  for (int i = 0; i < 200; ++i) {
    Kind k = KINDS[i % 10];
    if (!*k.name) k.name = BIG[(i / 10) % 4];
    const int x = 40 + i * 110, column = x / 16;
    double y = FLOOR_ROW * 16 - 20;
    if (k.rails == Kind::ACROSS) {
      for (int c = column - 2; c <= column + 2; ++c) rails[size_t(c)] += Tile(FLOOR_ROW - 3, "grf.rail");
      y = (FLOOR_ROW - 3) * 16 + 8;
    } else if (k.rails == Kind::UP) {
      for (int r = FLOOR_ROW - 6; r < FLOOR_ROW; ++r) rails[size_t(column)] += Tile(r, "grf.rail");
      y = (FLOOR_ROW - 1) * 16 + 8;
    }
    units += UnitAt(k.name, column * 16 + 8, int(y));
    if (std::string(k.name) == "lift") units += UnitAt("liftbutton", column * 16 + 40, int(y));  // its call button
  }
  std::string floor = "<l id=\"4\">", rail = "<l id=\"2\">";
  for (int x = 0; x < 1500; ++x) {
    const std::string column = "<x id=\"" + std::to_string(x) + "\">";
    floor += column + Tile(FLOOR_ROW, "wls.steel") + Tile(FLOOR_ROW + 1, "wls.steel") + "</x>";
    if (!rails[size_t(x)].empty()) rail += column + rails[size_t(x)] + "</x>";
  }
  floor += "</l>";
  rail += "</l>";
  return BenchRoomMap(units, rail + floor);
}

GrubwickTheGame& Round() {
  static bool made = [] {
    BenchParts("/tmp/gw_bench_brains/", true);
    GrubwickTheGame::Start(BrainRoom(), std::make_shared<RoundStarter>(20), false);
    Gh::DELTA = 1.0 / 60;
    // Rails traced, lifts parked, first looks taken; then every button pressed: the lifts are on their way.
    for (int i = 0; i < 120; ++i) Game::g->logic->Frame();
    for (const UnitPtr& u : Game::g->map->room->units)
      if (u->name == "liftbutton") Game::g->logic->units_logic->iq->Switch(*u);
    return true;
  }();
  (void)made;
  return *Game::g;
}

void BM_UnitsFrameOfMixedBrains(benchmark::State& st) {
  GrubwickTheGame& g = Round();
  for (auto _ : st) g.logic->units_logic->Frame();
  int brains = 0;
  for (const UnitPtr& u : g.map->room->units) brains += u->iq > 0 ? 1 : 0;
  st.counters["units"] = double(g.map->room->units.size());
  st.counters["with_brain"] = brains;
}
BENCHMARK(BM_UnitsFrameOfMixedBrains)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfTheSameFrame(benchmark::State& st) {
  GrubwickTheGame& g = Round();
  for (auto _ : st) g.fzx->Frame(Gh::DELTA, 0, 0);
  st.counters["bodies"] = double(g.map->room->units.size() + g.map->room->TileCount());
}
BENCHMARK(BM_PhysicsStepOfTheSameFrame)->Unit(benchmark::kMicrosecond);

// The brain steps of the same pass on their own: what the brains add to the movers, weapons and the rest.
void BM_BrainStepsAlone(benchmark::State& st) {
  GrubwickTheGame& g = Round();
  IQReader& iq = *g.logic->units_logic->iq;
  for (auto _ : st) {
    iq.TechFrame();
    for (const UnitPtr& u : g.map->room->units) iq.Frame(*u);
  }
}
BENCHMARK(BM_BrainStepsAlone)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
