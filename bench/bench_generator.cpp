// Generating a "rogue" map of size 3 from the shipped data: the whole generator (catalogues loaded as
// the screen switcher asks) and the dungeon alone over loaded catalogues, and reading such a map back,
// each beside pugixml parsing the same map text: the plain library call that every reader of the map
// pays, and the least that reading it can cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include <pugixml.hpp>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/MapGenerator.h"
#include "amap/RougeWorld.h"
#include "amap/Unit.h"
#include "platform/device/Device.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
void Setup() {
  static bool done = [] {
    Game::WireServices();  // the generator's catalogues call up through their slots
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
    Device::Facts().folder_documents = "/tmp/gw_bench_docs/";
    Device::Facts().folder_storage = "/tmp/gw_bench_store/";
    Sys::log_sink = nullptr;
    Sys::disk.Make();
    return true;
  }();
  (void)done;
}

void BM_GenerateRogue3WithCatalogues(benchmark::State& st) {
  Setup();
  int i = 0;
  size_t bytes = 0;
  for (auto _ : st) {
    std::string text = MapGenerator("seed" + std::to_string(i++ % 8), "rogue", 3).GetMap();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  st.counters["map_bytes"] = double(bytes);
}
BENCHMARK(BM_GenerateRogue3WithCatalogues)->Unit(benchmark::kMillisecond);

void BM_RougeWorld3(benchmark::State& st) {
  Setup();
  Bit::AllBitsLoader();
  Unit::AllUnitsLoader();
  int i = 0;
  for (auto _ : st) {
    Random r("seed" + std::to_string(i++ % 8));
    RougeWorld w(3, r);
    benchmark::DoNotOptimize(w.map_s.data());
  }
}
BENCHMARK(BM_RougeWorld3)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseSameText(benchmark::State& st) {
  Setup();
  std::string text = MapGenerator("seed0", "rogue", 3).GetMap();
  for (auto _ : st) {
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size());
    benchmark::DoNotOptimize(doc.first_child());
  }
}
BENCHMARK(BM_PugixmlParseSameText)->Unit(benchmark::kMillisecond);

// ReadMap of generated maps (eight seeds in turn) and the parse of the same text, timed in turn in one
// loop so that load and allocator state hit both alike.
void BM_ReadRogue3Pair(benchmark::State& st) {
  Setup();
  std::vector<std::string> texts;
  for (int i = 0; i < 8; ++i) texts.push_back(MapGenerator("seed" + std::to_string(i), "rogue", 3).GetMap());
  Bit::AllBitsLoader();
  Unit::AllUnitsLoader();
  using Clock = std::chrono::steady_clock;
  double read = 0, parse = 0;
  int i = 0;
  for (auto _ : st) {
    const std::string& text = texts[size_t(i++ % 8)];
    auto a = Clock::now();
    {
      Map m;
      m.ReadMap(text);
      benchmark::DoNotOptimize(m.rooms.size());
    }
    auto b = Clock::now();
    {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(doc.first_child());
    }
    auto c = Clock::now();
    read += std::chrono::duration<double, std::milli>(b - a).count();
    parse += std::chrono::duration<double, std::milli>(c - b).count();
  }
  st.counters["read_ms"] = read / double(st.iterations());
  st.counters["parse_ms"] = parse / double(st.iterations());
  st.counters["ratio"] = read / parse;
}
BENCHMARK(BM_ReadRogue3Pair)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
