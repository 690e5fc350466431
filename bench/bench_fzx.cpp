// The round's physics of one room: 200 walking units on 3,000 tiles, with touch triggers and a scrolling
// view. A logic frame of the facade (its step with the callbacks delivered, the view sensor moved, the
// ground and wall tests of every unit, bullet point queries, the action query and a few rays) beside the
// plain layer step of the same space in the same loop, which is the floor any frame pays; and a room
// build beside the plain layer calls that make and add the same boxes (what the builder adds to them:
// filters, callback types, materials, user data and the extent).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/fzxphys/CbB.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"

namespace {
constexpr double DT = 1.0 / 60;
constexpr int COLUMNS = 1500, ROWS = 2, UNITS = 200;
constexpr double VIEW_W = 335, VIEW_H = 205;

struct Scene {
  Map map;
  Fzx fzx;
  std::vector<UnitPtr> units;
  int touches = 0, draws = 0;
  double vx = 0;
  Scene() {
    Game::WireServices();  // the catalogue's units and the bodies call up through their slots
    map.SwitchRoom("main");
    auto bit = std::make_shared<Bit>();
    bit->width = bit->height = 16;
    bit->pivot_x = bit->pivot_y = 8;
    bit->solid = true;
    for (int c = 0; c < COLUMNS; ++c)
      for (int r = 0; r < ROWS; ++r) map.SwitchMapBit(c, 10 + r, 4, 0, 1, bit);
    for (int i = 0; i < UNITS; ++i) {
      auto u = std::make_shared<Unit>("walker", 40 + i * 110.0, 153, 0, 1, false);
      u->width = 10;
      u->height = 14;
      u->f_shape = "dcir";
      u->mass = 80;
      u->friction = 0.2;
      u->allow_rotation = false;
      u->hp = u->hp_basic = 100;
      map.room->units.push_back(u);
      units.push_back(u);
    }
    // A trigger every 400 pixels that the walkers run through.
    for (int i = 0; i < 60; ++i)
      map.room->triggers.push_back(std::make_shared<Trigger>("on_touch=map t", MapRect{200 + i * 400.0, 120, 32, 40}));
    GrubwickTheGame::services.run_script_with = [this](const auto&, const auto&, const auto&) { ++touches; };
    GrubwickTheGame::services.map_bit_field = [this](MapBit&, bool) { ++draws; };
    GrubwickTheGame::services.unit_field = [this](Unit&, bool) { ++draws; };
    Build();
    for (int i = 0; i < 60; ++i) Frame();
  }
  void Build() {
    for (auto& u : units) u->f_body.reset();
    map.room->max_x = NAN;
    fzx.SwitchRoom(*map.room, VIEW_W, VIEW_H, vx, 0);
  }
  // What the movers and the bullets of one frame ask of the physics.
  void Frame() {
    static long n = 0;
    ++n;
    double dir = (n / 120) % 2 ? -1 : 1;
    for (auto& u : units) {
      if (!u->f_body) continue;
      PhysVec v = u->f_body->Velocity();
      u->f_body->SetVelocity({60 * dir, v.y});
      u->h_move = int(dir);
    }
    vx = 2000 + 400 * std::sin(n * 0.01);
    fzx.Frame(DT, vx, 0);
    for (auto& u : units) {
      fzx.SolidChek(*u);
      fzx.HangChek(*u);
    }
    size_t found = 0;
    for (int i = 0; i < 100; ++i) found += fzx.GetHitters(vx + i * 3.3, 150 + (i % 7)).size();
    OnsList actors;
    fzx.GetActors(vx + 160, 150, 16, actors);
    for (int i = 0; i < 5; ++i) found += fzx.RayCastMult(vx + 20, 150, 0.05 * i, 300).size();
    benchmark::DoNotOptimize(found);
  }
};

Scene& S() {
  static Scene s;
  return s;
}
}  // namespace

// One logic frame of the facade and one plain step of the same space, in turn within each iteration.
static void BM_FzxFrameBesideLayerStep(benchmark::State& st) {
  Scene& s = S();
  using Clock = std::chrono::steady_clock;
  double t_frame = 0, t_step = 0;
  for (auto _ : st) {
    auto a = Clock::now();
    s.Frame();
    auto b = Clock::now();
    s.fzx.space->Step(DT);
    auto c = Clock::now();
    t_frame += std::chrono::duration<double>(b - a).count();
    t_step += std::chrono::duration<double>(c - b).count();
  }
  double n = double(st.iterations());
  st.counters["frame_ms"] = t_frame / n * 1000;
  st.counters["step_ms"] = t_step / n * 1000;
  st.counters["ratio"] = t_frame / t_step;
  st.counters["touches"] = s.touches;
  st.counters["draws"] = s.draws;
}
BENCHMARK(BM_FzxFrameBesideLayerStep)->Unit(benchmark::kMillisecond);

// A room build of 3,000 tiles, 200 units and 60 triggers (the old space dropped first).
static void BM_RoomBuild3000Tiles(benchmark::State& st) {
  Scene& s = S();
  for (auto _ : st) s.Build();
  st.counters["bodies"] = double(s.fzx.space->Bodies().size());
}
BENCHMARK(BM_RoomBuild3000Tiles)->Unit(benchmark::kMillisecond);

// The same 3,200 boxes and circles made and added with plain layer calls (no filters, types or materials),
// the tiles together as the room build adds them (batch 1), or one after the other in rows (batch 0).
static void BM_RoomBuildPlainLayerCalls(benchmark::State& st) {
  const bool batch = st.range(0) != 0;
  for (auto _ : st) {
    PhysSpace space;
    BodyList tiles;
    for (int c = 0; c < COLUMNS; ++c)
      for (int r = 0; r < ROWS; ++r) {
        auto b = PhysBody::Make(BodyKind::STATIC);
        b->AddBox({-8, -8, 16, 16});
        b->SetPosition({c * 16.0 + 8, (10 + r) * 16.0 + 8});
        if (batch)
          tiles.push_back(b);
        else
          space.AddBody(b);
      }
    space.AddBodies(tiles);
    for (int i = 0; i < UNITS; ++i) {
      auto b = PhysBody::Make(BodyKind::DYNAMIC);
      b->AddCircle(5, {0, -2});
      b->AddCircle(5, {0, 2});
      b->SetPosition({40 + i * 110.0, 153});
      space.AddBody(b);
    }
    benchmark::DoNotOptimize(space.Bodies().size());
  }
}
BENCHMARK(BM_RoomBuildPlainLayerCalls)->ArgName("batch")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
