// Map-script runs on a live headless round: a contact's line, a call that reaches two areas, and a
// failing line after its one log line. The baseline is the work a run stands for, done by hand: the same
// line cut into words with std::istringstream (the usual library way) and the table write it asks for.
// Runs happen on contacts, keys and deaths, a few per frame at most; the frame budget is 16.7 ms.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
// The game started headless once, with a round of two areas called by number 1 and a third one.
struct Round {
  TempFolder tmp;
  Round() {
    Sys::log_sink = [](const std::string&) {};
    BenchStartToMenu(tmp.path, 320, 240, 200);
    Sys::Clean();
    Game::Clean(false);
    if (Game::screen) Game::screen->SetSizes();
    GrubwickTheGame::Start(
        "<map><settings><last_room>main</last_room></settings><room><settings><name>main</name></settings><xgers>"
        "<xger script=\"on_call=map rv a 1\" x=\"0\" y=\"0\" width=\"32\" height=\"32\" u=\"1\"/>"
        "<xger script=\"on_call=map rv b 1\" x=\"40\" y=\"0\" width=\"32\" height=\"32\" u=\"1\"/>"
        "<xger script=\"on_touch=map rv door open\" x=\"200\" y=\"160\" width=\"64\" height=\"64\" u=\"0\"/>"
        "</xgers><lights/><units/><field/></room></map>",
        nullptr, false);
  }
  ~Round() {
    Sys::ResetForTests();
    App::Get().Shutdown();
  }
  std::shared_ptr<OnS> Area() const { return Game::g->map->room->triggers[2]; }
};

Round& R() {
  static Round r;
  return r;
}

void BM_ScriptRunContactLine(benchmark::State& state) {
  std::shared_ptr<OnS> area = R().Area();
  for (auto _ : state) {
    OnsScript run(area, nullptr, "on_touch", true, true);
    benchmark::DoNotOptimize(run.args_count);
  }
}
BENCHMARK(BM_ScriptRunContactLine);

void BM_BaselineStreamSplitAndWrite(benchmark::State& state) {
  R();
  Logic& logic = *Game::g->logic;
  const std::string line = "map rv door open";
  for (auto _ : state) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    logic.round_vars[words[2]] = words[3];
    benchmark::DoNotOptimize(words.data());
  }
}
BENCHMARK(BM_BaselineStreamSplitAndWrite);

void BM_ScriptCallTwoAreas(benchmark::State& state) {
  std::shared_ptr<OnS> area = R().Area();
  for (auto _ : state) OnsScript run(area, nullptr, "map call 1", true, true, true);
}
BENCHMARK(BM_ScriptCallTwoAreas);

void BM_ScriptFailingLineAfterItsLog(benchmark::State& state) {
  std::shared_ptr<OnS> area = R().Area();
  for (auto _ : state) OnsScript run(area, nullptr, "map wni 1 2", true, true, true);
}
BENCHMARK(BM_ScriptFailingLineAfterItsLog);
}  // namespace

BENCHMARK_MAIN();
