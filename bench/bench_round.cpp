// Round start and one logic frame, headless. Round start runs from the screen switch's build step (the old
// screen cleaned, the round object made: catalogues, map, filter, pictures, heroes, effects, atlas, physics,
// view) to the end of the first running frame; beside it, reading the same map text alone (Map::ReadMap on
// the full catalogues), the one step of the start that no round can skip. Maps: the largest shipped
// episode and a generated "rogue" map of size 3. One logic frame (Logic::Frame, no view, no drawing) of the
// heaviest room of the generated map is measured against the frame goal of 2 ms, reported as a counter.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "Game.h"
#include "Main.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/MapGenerator.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RoundStarter.h"
#include "support/TempFolder.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
TempFolder* tmp = nullptr;

// The real start-up chain on the shipped data folder, up to the main menu.
void System() {
  if (App::Get().Started()) return;
  tmp = new TempFolder();
  DeviceFacts& f = Device::Facts();
  f.screen_width = 1920;
  f.screen_height = 1080;
  f.language = "en";
  BenchStartToMenu(tmp->path, 1344, 756, 120);
  RoundRandom::Seed(1);
}

const std::string& Episode() {
  static std::string text = FileSystem::ReadBytes(std::string(GW_SOURCE_DATA_DIR) + "maps/zomtober/1.xml").value_or("");
  return text;
}

const std::string& Rogue() {
  static std::string text;
  if (text.empty()) {
    System();
    text = MapGenerator("bench", "rogue", 3).GetMap();
  }
  return text;
}

void FullCatalogues() {
  Bit::AllBitsLoader();
  Unit::AllUnitsLoader();
}

void ReadAlone(benchmark::State& st, const std::string& text) {
  System();
  FullCatalogues();
  for (auto _ : st) {
    Map m;
    m.ReadMap(text);
    benchmark::DoNotOptimize(m.rooms.size());
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}

// What the switch does once its sheet is opaque, then the first running frame.
void Switch(const std::string& text, bool view) {
  Sys::Clean();
  Game::Clean(false);
  if (Game::screen) Game::screen->SetSizes();
  GrubwickTheGame::Start(text, std::make_shared<RoundStarter>(40), view);
}

void RoundStart(benchmark::State& st, const std::string& text) {
  System();
  for (auto _ : st) {
    Switch(text, true);
    App::Get().Step();
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
  Game::Clean(false);
}

void BM_ReadEpisodeText(benchmark::State& st) { ReadAlone(st, Episode()); }
void BM_RoundStartEpisode(benchmark::State& st) { RoundStart(st, Episode()); }
void BM_ReadRogue3Text(benchmark::State& st) { ReadAlone(st, Rogue()); }
void BM_RoundStartRogue3(benchmark::State& st) { RoundStart(st, Rogue()); }

void BM_LogicFrameHeaviestRoomNoView(benchmark::State& st) {
  System();
  Switch(Rogue(), false);
  // The room with the most tiles and units.
  std::string heaviest;
  size_t most = 0;
  for (const auto& [n, room] : Game::g->map->rooms) {
    size_t weight = room->TileCount() + room->units.size();
    if (weight >= most) {
      most = weight;
      heaviest = n;
    }
  }
  Game::g->SwitchRoom(heaviest, 64, 64);
  Logic& logic = *Game::g->logic;
  for (auto _ : st) {
    logic.Frame();
    if (logic.condition != 0) logic.condition = 0;  // keep it running whatever the round does
  }
  st.counters["objects"] = double(most);
  st.counters["goal_us"] = 2000;
  Game::Clean(false);
}

BENCHMARK(BM_ReadEpisodeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundStartEpisode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRogue3Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundStartRogue3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicFrameHeaviestRoomNoView)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  // The game logs to stdout; the table goes to stderr so that it stays readable.
  benchmark::Initialize(&argc, argv);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  Sys::ResetForTests();
  App::Get().Shutdown();
  delete tmp;
  return 0;
}
