// What a hero's pictures cost at round start and in the menu: the texture composed from template, tint,
// face and wear, cut by the skeleton into every frame; beside the plain picture copies of the same size,
// the pixels that have to be written whatever composes them.
// And the weapon catalogue's rebuild with its completion (the auto-fire switch).
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <string>

#include "Game.h"
#include "amap/Unit.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "parts/uman/UmanPatternMaking.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "platform/device/Device.h"
#include "platform/gfx/Canvas.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/MakeFromSkeleton.h"

namespace {
void World() {
  static bool made = [] {
    BenchParts("/tmp/gw_bench_heroes/", false);
    return true;
  }();
  (void)made;
}

void BM_HeroCompose(benchmark::State& st) {
  World();
  Uman u(0, "16760972,hkust,bsht,ljeans,ak,-1,calm,0");
  for (auto _ : st) benchmark::DoNotOptimize(UmanPatternMaking::Compose(u));
}
BENCHMARK(BM_HeroCompose)->Unit(benchmark::kMicrosecond);

void BM_HeroComposeAndCut(benchmark::State& st) {
  World();
  auto u = std::make_shared<Uman>(0, "16760972,hkust,bsht,ljeans,ak,-1,calm,0");
  u->MakeUnit();
  for (auto _ : st) UmanPatternMaking{*u};
  u->Drop();
  Unit::Units.clear();
  Unit::Bitmaps.clear();
}
BENCHMARK(BM_HeroComposeAndCut)->Unit(benchmark::kMicrosecond);

// The plain work of the same size: six pictures drawn into a 21 x 28 picture and sixteen 24 x 24 frames.
void BM_PlainCopiesOfTheSameSize(benchmark::State& st) {
  Picture layer(21, 28, 0xFF808080), frame(24, 24, 0xFF808080);
  for (auto _ : st) {
    Picture tex(21, 28, 0);
    for (int i = 0; i < 6; ++i) tex.Draw(layer, 0, 0);
    for (int f = 0; f < 16; ++f) {
      Picture out(24, 24, 0);
      out.Draw(frame, 0, 0);
      benchmark::DoNotOptimize(out.pixels.data());
    }
    benchmark::DoNotOptimize(tex.pixels.data());
  }
}
BENCHMARK(BM_PlainCopiesOfTheSameSize)->Unit(benchmark::kMicrosecond);

void BM_HeroMenuIcon(benchmark::State& st) {
  World();
  auto u = std::make_shared<Uman>(0, "16760972,hkust,bsht,ljeans,ak,-1,calm,0");
  uint32_t skin = 0x100000;
  for (auto _ : st) {
    u->skin = ++skin;  // a new look each time, so the icon is drawn
    benchmark::DoNotOptimize(u->MenuIcon());
  }
  u->Drop();
}
BENCHMARK(BM_HeroMenuIcon)->Unit(benchmark::kMicrosecond);

void BM_WeaponRebuildAndFinish(benchmark::State& st) {
  World();
  for (auto _ : st) {
    Game::wp->InitAll();
    FinishWeapons();
  }
}
BENCHMARK(BM_WeaponRebuildAndFinish)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
