// Headless start-up to the first frame: the bare app (window surface, stage, one frame) beside the whole
// start-up chain on top of it (settings, layers, registries, managers), on a fresh and on a known user folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>

#include "Main.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Sys.h"

namespace {
void Facts(const TempFolder& tmp) {
  DeviceFacts& f = Device::Facts();
  f.folder_app = tmp.path + "app/";
  f.folder_documents = tmp.path + "docs/";
  f.folder_storage = tmp.path + "store/";
  f.screen_width = 1920;
  f.screen_height = 1080;
  f.language = "en";
  f.headless = true;
  f.injected = true;
}

void BM_AppOnlyToFirstFrame(benchmark::State& state) {
  TempFolder tmp;
  Facts(tmp);
  for (auto _ : state) {
    AppOptions o;
    o.headless = true;
    o.width = 1344;
    o.height = 756;
    App::Get().Start(o);
    App::Get().Step();
    state.PauseTiming();
    App::Get().Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AppOnlyToFirstFrame)->Unit(benchmark::kMicrosecond);

void StartToFirstFrame(benchmark::State& state, bool fresh) {
  TempFolder tmp;
  Facts(tmp);
  Sys::log_sink = nullptr;
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      FileSystem::Remove(tmp.path + "docs/");
      state.ResumeTiming();
    }
    AppOptions o;
    o.headless = true;
    App::Get().Start(o);
    Main::Start("pc");
    App::Get().Step();
    state.PauseTiming();
    Sys::ResetForTests();
    App::Get().Shutdown();
    state.ResumeTiming();
  }
}
void BM_GameStartToFirstFrameFresh(benchmark::State& state) { StartToFirstFrame(state, true); }
void BM_GameStartToFirstFrameKnownUser(benchmark::State& state) { StartToFirstFrame(state, false); }
BENCHMARK(BM_GameStartToFirstFrameFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStartToFirstFrameKnownUser)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  // The log goes to stdout at every start; the table goes to stderr so that it stays readable.
  benchmark::Initialize(&argc, argv);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  return 0;
}
