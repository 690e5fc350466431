// The light map of a 480x270 view at quality 2 (a 240x135 picture) with lights of every shape, 50 (a
// busy room) and 800 (the same generator filling the view many times over), beside a plain fill of the
// same picture. Baseline: the fill is the least any light map costs, since every light map starts as
// one; the pair benchmarks time both in turn and give the cost of one light over it. Goal: under 1 ms a
// frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "Game.h"
#include "amap/Data.h"
#include "amap/LightMapCreator.h"
#include "amap/Room.h"
#include "amap/MapServices.h"

namespace {
Room& LitRoom(int count = 50) {
  Game::WireServices();  // the light map asks the quality setting and the speed through its slots
  static std::map<int, Room> rooms;
  auto found = rooms.find(count);
  if (found != rooms.end()) return found->second;
  Room& room = rooms[count];
  room = [count] {
    Room r;
    r.light = 0x252525;
    uint32_t seed = 7;
    auto rnd = [&] {
      seed = seed * 1103515245u + 12345u;
      return double(seed >> 8 & 0xFFFF) / 65535.0;
    };
    const uint32_t colours[] = {0xFFF1DB, 0x99FF00, 0xFF9900, 0xACFFF9, 0xFFF23B};
    for (int i = 0; i < count; ++i) {
      int type = i % 10 == 9 ? Light::ray_lt : (i % 5 == 4 ? Light::spot_lg : i % 7 == 6 ? Light::rect_lg : Light::omni);
      // Spread over the view and its 160-pixel margin, sizes as the data uses them (1 to 3).
      double s = 1 + rnd() * 2;
      auto l = std::make_shared<Light>(type, -160 + rnd() * 800, -160 + rnd() * 590, rnd() * 6.28, colours[i % 5], "",
                                       0.6 + rnd() * 0.4, rnd() * 0.5, s, s);
      if (type == Light::ray_lt) {
        l->data.Set(Data::SLOT_1, 0.05);
        l->data.Set(Data::SLOT_2, 200.0);
      }
      r.lights.push_back(l);
    }
    return r;
  }();
  return room;
}

void BM_LightMapQuality2_50Lights(benchmark::State& st) {
  MapServices::services.QualitySetting = [] { return 2; };
  LightMapCreator lm(480, 270);
  Room& room = LitRoom();
  for (auto _ : st) {
    for (const LightPtr& l : room.lights)
      if (l->type == Light::ray_lt) l->data.Set(Data::SLOT_1, 0.05);  // rays widen at each drawing
    PicturePtr p = lm.Draw(0, 0, room, true);
    benchmark::DoNotOptimize(p->pixels.data());
  }
  st.counters["lights_drawn"] = double(lm.scene.size());
}
BENCHMARK(BM_LightMapQuality2_50Lights)->Unit(benchmark::kMicrosecond);

void BM_LightMapQuality1_50Lights(benchmark::State& st) {
  MapServices::services.QualitySetting = [] { return 1; };
  LightMapCreator lm(480, 270);
  Room& room = LitRoom();
  for (auto _ : st) {
    for (const LightPtr& l : room.lights)
      if (l->type == Light::ray_lt) l->data.Set(Data::SLOT_1, 0.05);
    PicturePtr p = lm.Draw(0, 0, room, true);
    benchmark::DoNotOptimize(p->pixels.data());
  }
}
BENCHMARK(BM_LightMapQuality1_50Lights)->Unit(benchmark::kMicrosecond);

void BM_LightMapInGameTexture(benchmark::State& st) {
  MapServices::services.QualitySetting = [] { return 2; };
  auto room = std::shared_ptr<Room>(&LitRoom(), [](Room*) {});
  MapServices::services.GameRoom = [room] { return room; };
  LightMapCreator lm(480, 270);
  for (auto _ : st) {
    for (const LightPtr& l : room->lights)
      if (l->type == Light::ray_lt) l->data.Set(Data::SLOT_1, 0.05);
    TexturePtr t = lm.GetInGameTexture(0, 0);
    benchmark::DoNotOptimize(t.get());
  }
  MapServices::services.GameRoom = nullptr;
}
BENCHMARK(BM_LightMapInGameTexture)->Unit(benchmark::kMicrosecond);

void BM_PlainFill240x135(benchmark::State& st) {
  for (auto _ : st) {
    auto p = std::make_shared<Picture>(240, 135, 0xFF252525u);
    benchmark::DoNotOptimize(p->pixels.data());
  }
}
BENCHMARK(BM_PlainFill240x135)->Unit(benchmark::kMicrosecond);

// The light map and the fill in turn, for 50 and for 800 lights: the cost of one light over the fill.
void BM_LightMapPerLightPair(benchmark::State& st) {
  MapServices::services.QualitySetting = [q = int(st.range(1))] { return q; };
  LightMapCreator lm(480, 270);
  Room& room = LitRoom(int(st.range(0)));
  using Clock = std::chrono::steady_clock;
  double map = 0, fill = 0;
  for (auto _ : st) {
    for (const LightPtr& l : room.lights)
      if (l->type == Light::ray_lt) l->data.Set(Data::SLOT_1, 0.05);
    auto a = Clock::now();
    {
      PicturePtr p = lm.Draw(0, 0, room, true);
      benchmark::DoNotOptimize(p->pixels.data());
    }
    auto b = Clock::now();
    {
      int w = st.range(1) == 1 ? 480 : 240, h = st.range(1) == 1 ? 270 : 135;
      auto p = std::make_shared<Picture>(w, h, 0xFF252525u);
      benchmark::DoNotOptimize(p->pixels.data());
    }
    auto c = Clock::now();
    map += std::chrono::duration<double, std::micro>(b - a).count();
    fill += std::chrono::duration<double, std::micro>(c - b).count();
  }
  double n = double(st.iterations());
  st.counters["lights_drawn"] = double(lm.scene.size());
  st.counters["map_us"] = map / n;
  st.counters["fill_us"] = fill / n;
  st.counters["us_per_light"] = (map - fill) / n / std::max<double>(1, double(lm.scene.size()));
}
BENCHMARK(BM_LightMapPerLightPair)
    ->ArgNames({"lights", "quality"})
    ->Args({50, 2})
    ->Args({800, 2})
    ->Args({50, 1})
    ->Args({800, 1})
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
