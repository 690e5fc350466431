// One frame of the bullets logic with 500 flying bullets and 50 units in a live headless round (room
// build, bodies and filters of the round's physics bridge), beside the bare point queries of the same
// frame: PhysSpace::BodiesUnderPoint with the solid filter at every bullet's point, which is the one
// engine call per bullet the logic cannot do without; the rest (moves, flight and water rules, hits on
// units with their debris, the dead bullets' removal) is what the logic adds. Bullets that die are
// replaced before the next frame at random points, so every frame moves and tests 500.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/physics/InteractionFilter.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"
#include "playerdata/RoundStarter.h"
#include "support/MapText.h"
#include "support/TempFolder.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
constexpr int BULLETS = 500, UNITS = 50;
constexpr double WIDTH = 1600;
double top = 0, bottom = 0;  // the band the bullets fly in: the units' height and 40 px above them

void System() {
  if (App::Get().Started()) return;
  auto* tmp = new TempFolder();
  DeviceFacts& f = Device::Facts();
  f.screen_width = 1920;
  f.screen_height = 1080;
  f.language = "en";
  BenchStartToMenu(tmp->path, 1344, 756, 120);
}

// A floor of 100 cells and 50 zombies standing on it, 32 px apart, that no bullet can kill.
void Round() {
  System();
  RoundRandom::Seed(3);
  MapText m;
  auto& main = m.Room("main");
  for (int x = 0; x < 100; ++x) main.Tile(4, x, 20, "wls.steel");
  for (int i = 0; i < UNITS; ++i) main.Unit("zombie", 16 + i * 32, 300);
  Sys::Clean();
  Game::Clean(false);
  if (Game::screen) Game::screen->SetSizes();
  GrubwickTheGame::Start(m.Text(), std::make_shared<RoundStarter>(40), false);
  App::Get().Step();
  for (const UnitPtr& u : Game::g->map->room->units) {
    u->hp_basic = 0;
    u->iq = 0;
    u->motion_id = 0;
  }
  for (int i = 0; i < 60; ++i) App::Get().Step();  // they land on the floor
  const PhysRect r = Game::g->map->room->units.front()->f_body->Bounds();
  top = r.y - 40;
  bottom = r.y + r.height;
}

// Keeps 500 bullets flying: the dead ones are replaced at random points with random directions.
void TopUp(BulletsLogic& b) {
  while (b.bullets.size() < BULLETS)
    b.ApearBullet(RoundRandom::Num() * WIDTH, top + RoundRandom::Num() * (bottom - top), Bullet::BR_RIFFLE,
                  RoundRandom::Num() * 2 * M_PI);
}

InteractionFilter Solid() {
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = 0x18;
  f.collision_mask = f.sensor_mask = f.fluid_mask = 0x18;
  return f;
}

void BM_BulletsFrame500With50Units(benchmark::State& st) {
  Round();
  BulletsLogic& b = *Game::g->logic->bullets_logic;
  FxLogic& fx = *Game::g->logic->fx_logic;
  int64_t died = 0, chips = 0;
  for (auto _ : st) {
    TopUp(b);
    fx.chips.clear();  // the debris of the hits (the effects logic would age them)
    b.Frame();
    died += int64_t(b.deadpool.size());
    chips += int64_t(fx.chips.size());
  }
  st.counters["died_per_frame"] = double(died) / double(st.iterations());
  st.counters["chips_per_frame"] = double(chips) / double(st.iterations());
  st.counters["units"] = double(Game::g->map->room->units.size());
  Game::Clean(false);
}

void BM_BarePointQueriesOfTheFrame(benchmark::State& st) {
  Round();
  BulletsLogic& b = *Game::g->logic->bullets_logic;
  TopUp(b);
  std::vector<PhysVec> points;
  for (const auto& f : b.bullets) points.push_back({f->x, f->y});
  const PhysSpace& space = *Game::g->fzx->space;
  const InteractionFilter filter = Solid();
  size_t found = 0;
  for (auto _ : st) {
    for (const PhysVec& p : points) found += space.BodiesUnderPoint(p, filter).size();
    benchmark::DoNotOptimize(found);
  }
  st.counters["bodies_found_per_frame"] = double(found) / double(st.iterations());
  Game::Clean(false);
}

// Both in turn in one loop: the ratio of a frame of the logic over its bare queries.
void BM_BulletsFrameOverQueriesPair(benchmark::State& st) {
  Round();
  BulletsLogic& b = *Game::g->logic->bullets_logic;
  FxLogic& fx = *Game::g->logic->fx_logic;
  const PhysSpace& space = *Game::g->fzx->space;
  const InteractionFilter filter = Solid();
  double logic_s = 0, query_s = 0;
  size_t found = 0;
  std::vector<PhysVec> points;
  for (auto _ : st) {
    TopUp(b);
    fx.chips.clear();
    points.clear();
    for (const auto& f : b.bullets) points.push_back({f->x, f->y});
    auto t0 = std::chrono::steady_clock::now();
    for (const PhysVec& p : points) found += space.BodiesUnderPoint(p, filter).size();
    auto t1 = std::chrono::steady_clock::now();
    b.Frame();
    auto t2 = std::chrono::steady_clock::now();
    query_s += std::chrono::duration<double>(t1 - t0).count();
    logic_s += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(found);
  st.counters["logic_us"] = logic_s / double(st.iterations()) * 1e6;
  st.counters["queries_us"] = query_s / double(st.iterations()) * 1e6;
  st.counters["ratio"] = query_s > 0 ? logic_s / query_s : 0;
  Game::Clean(false);
}

BENCHMARK(BM_BulletsFrame500With50Units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePointQueriesOfTheFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsFrameOverQueriesPair)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
