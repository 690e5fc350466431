// Headless start-up to the first frame: the bare app (window surface, stage, one frame) beside the whole
// start-up chain on top of it (settings, layers, registries, managers), on a fresh and on a known user folder.
// Then the whole process, paced in real time as the game runs: from the fork of a new process until it has
// drawn the first frame of the main menu's screen, beside a process that only starts the bare app and draws
// one frame (what any start costs before the game's own work).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "Game.h"
#include "Main.h"
#include "menu/SmallMenu.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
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

// The main page built and drawn (GoToPage(2) and the frame that shows it) beside a frame of the same page
// standing (drawing alone): what building the page adds to the menu's first frame.
void MenuUp(const TempFolder& tmp) {
  Facts(tmp);
  Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
  Sys::log_sink = nullptr;
  AppOptions o;
  o.headless = true;
  App::Get().Start(o);
  Main::Start("pc");
  for (int i = 0; i < 40 && !Game::mainMenu; ++i) App::Get().Step();
}
void BM_MainPageBuildAndDraw(benchmark::State& state) {
  TempFolder tmp;
  MenuUp(tmp);
  for (auto _ : state) {
    Game::mainMenu->GoToPage(2);
    App::Get().Step();
  }
  Sys::ResetForTests();
  App::Get().Shutdown();
}
void BM_MainPageFrameOnly(benchmark::State& state) {
  TempFolder tmp;
  MenuUp(tmp);
  Game::mainMenu->GoToPage(2);
  for (auto _ : state) App::Get().Step();
  Sys::ResetForTests();
  App::Get().Shutdown();
}
BENCHMARK(BM_MainPageBuildAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPageFrameOnly)->Unit(benchmark::kMicrosecond);

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The child process: the game headless in the folders of `dir` over the shipped data, stepped at the
// stage's frame rate as App::Run paces it; it writes the time at which the frame that first shows the
// menu's screen has been drawn, and ends. With bare, the app alone and one frame.
int Child(const std::string& dir, bool bare, int fd) {
  DeviceFacts& f = Device::Facts();
  f.folder_app = GW_SOURCE_DATA_DIR;
  f.folder_documents = dir + "docs/";
  f.folder_storage = dir + "store/";
  f.screen_width = 1920;
  f.screen_height = 1080;
  f.headless = true;
  f.injected = true;
  AppOptions o;
  o.headless = true;
  if (bare) o.width = 1344, o.height = 756;
  App::Get().Start(o);
  if (!bare) Main::Start("pc");
  double next = NowMs();
  for (int frame = 0; frame < 600; ++frame) {
    App::Get().Step();
    if (bare || (Game::mainMenu && Game::mainMenu->Current())) break;
    next += 1000.0 / App::Get().GetStage()->FrameRate();
    double wait = next - NowMs();
    if (wait > 0) usleep(useconds_t(wait * 1000));
  }
  double t = NowMs();
  if (write(fd, &t, sizeof t) != sizeof t) return 1;
  std::_Exit(0);
}

char* g_self = nullptr;

void ProcessToMenu(benchmark::State& state, bool bare) {
  TempFolder tmp;
  double cpu_ms = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) state.SkipWithError("pipe");
    double start = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execl(g_self, g_self, bare ? "--bare-child" : "--menu-child", tmp.path.c_str(), fd.c_str(), nullptr);
      std::_Exit(2);
    }
    close(fds[1]);
    double end = 0;
    ssize_t got = read(fds[0], &end, sizeof end);
    close(fds[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    if (got != sizeof end) state.SkipWithError("the child did not report");
    state.SetIterationTime((end - start) / 1000.0);
    cpu_ms += (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
  }
  // The child's own processor time (it ends right after reporting), which the machine's load does not swell.
  state.counters["child_cpu_ms"] = benchmark::Counter(cpu_ms / double(state.iterations()));
}
void BM_ProcessToBareFirstFrame(benchmark::State& state) { ProcessToMenu(state, true); }
void BM_ProcessToMenuFirstFrame(benchmark::State& state) { ProcessToMenu(state, false); }
BENCHMARK(BM_ProcessToBareFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProcessToMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && (std::strcmp(argv[1], "--menu-child") == 0 || std::strcmp(argv[1], "--bare-child") == 0)) {
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return Child(argv[2], std::strcmp(argv[1], "--bare-child") == 0, std::atoi(argv[3]));
  }
  g_self = argv[0];
  // The log goes to stdout at every start; the table goes to stderr so that it stays readable.
  benchmark::Initialize(&argc, argv);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  return 0;
}
