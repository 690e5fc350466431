// The round's per-frame trigger walk, the turret line test and the track append, on a live headless
// round. Baselines: the walk beside a plain index loop doing the same behaviour and hint work (what the
// walk costs for surviving scripts that change the list); the line test beside the 16 tag reads it may
// make at most (its limit); the append beside one atomic write of the same whole text (the append is a
// read plus that write, so the write is its floor).
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <string>

#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/OnFrame.h"
#include "playerdata/PlayerTrack.h"
#include "game_core/TriggersLogic.h"
#include "netco/UploadTrack.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
// The game started headless once, with a room of 200 trigger areas that drip and show action hints.
struct Round {
  TempFolder tmp;
  Round() {
    Sys::log_sink = [](const std::string&) {};
    BenchStartToMenu(tmp.path, 320, 240, 200);
    Sys::Clean();
    Game::Clean(false);
    if (Game::screen) Game::screen->SetSizes();
    std::string areas;
    for (int i = 0; i < 200; ++i)
      areas += "<xger script=\"on_frame=fx_dripp, on_action=this switch\" x=\"" + std::to_string(i * 40) +
               "\" y=\"0\" width=\"32\" height=\"32\" u=\"0\"/>";
    GrubwickTheGame::Start("<map><settings><last_room>main</last_room></settings><room><settings><name>main</name></settings>"
                 "<xgers>" + areas + "</xgers><lights/><units/><field/></room></map>",
                 nullptr, false);
  }
  ~Round() {
    Sys::ResetForTests();
    App::Get().Shutdown();
  }
};

Round& R() {
  static Round r;
  return r;
}

void BM_TriggerWalk200(benchmark::State& state) {
  R();
  TriggersLogic& tl = *Game::g->logic->triggers_logic;
  for (auto _ : state) tl.Frame();
}
BENCHMARK(BM_TriggerWalk200);

void BM_PlainTriggerLoop200(benchmark::State& state) {
  R();
  auto& list = Game::g->map->room->triggers;
  for (auto _ : state)
    for (size_t i = list.size(); i-- > 0;) {
      Trigger& t = *list[i];
      if (t.on_frame_ID != 0) OnFrame::Onsi(t);
      if (t.pop) OnFrame::OnsPop(t);
    }
}
BENCHMARK(BM_PlainTriggerLoop200);

void BM_FreeWayChekSimple16Cells(benchmark::State& state) {
  R();
  MapLogic& ml = *Game::g->logic->map_logic;
  for (auto _ : state) benchmark::DoNotOptimize(ml.FreeWayChekSimple(8, 8, 8 + 16 * 16, 8 + 16 * 16));
}
BENCHMARK(BM_FreeWayChekSimple16Cells);

void BM_TagReads16Cells(benchmark::State& state) {
  R();
  Map& map = *Game::g->map;
  for (auto _ : state) {
    int any = 0;
    for (int k = 0; k < 16; ++k) any |= map.GetTag(k, k);
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_TagReads16Cells);

// A 40-sample record appended to a track file of 16 KiB that is put back before each append.
void BM_TrackAppend16k(benchmark::State& state) {
  R();
  PlayerTrack t("zomtober:3:main:");
  for (int i = 0; i < 40; ++i) t.points.emplace_back(false, 0);
  const std::string base(16 << 10, 'a');
  for (auto _ : state) {
    state.PauseTiming();
    FileSystem::WriteAtomic(UploadTrack::TrackPath(), base);
    state.ResumeTiming();
    t.SaveTrack();
  }
}
BENCHMARK(BM_TrackAppend16k);

void BM_WriteAtomicSameText16k(benchmark::State& state) {
  R();
  PlayerTrack t("zomtober:3:main:");
  for (int i = 0; i < 40; ++i) t.points.emplace_back(false, 0);
  const std::string all = std::string(16 << 10, 'a') + t.ToString();
  for (auto _ : state) FileSystem::WriteAtomic(UploadTrack::TrackPath(), all);
}
BENCHMARK(BM_WriteAtomicSameText16k);
}  // namespace

BENCHMARK_MAIN();
