// Generating a "rogue" map of size 3 from the shipped data: the whole generator (catalogues loaded as
// the screen switcher asks) and the dungeon alone over loaded catalogues, beside parsing the same map
// text with pugixml (the plain library call that every reader of the map pays).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "amap/Bit.h"
#include "amap/MapGenerator.h"
#include "amap/RougeWorld.h"
#include "amap/Unit.h"
#include "platform/device/Device.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
void Setup() {
  static bool done = [] {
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
}  // namespace

BENCHMARK_MAIN();
