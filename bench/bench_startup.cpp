// Start-up, headless, with the shipped data folder: the bare app (window surface, stage, one frame)
// beside the whole start-up chain on top of it (settings, layers, registries, managers, the first screen
// switch), to the first frame and to the main menu's first frame, on a fresh and on a known user folder;
// and the whole process, from launching the game's executable to its main menu. Baseline: the bare app
// is the platform start-up every run of the game pays before any game code, so it is the limit the chain
// is set beside; the whole-process figure has no baseline, it is what a player waits for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Sys.h"

extern char** environ;

namespace {
// Logged when the main menu is built, inside the frame that then draws it.
const char* const kMenuLine = "[Game.Executer] Starting Game main menu";

void Facts(const TempFolder& tmp) {
  DeviceFacts& f = Device::Facts();
  f.folder_app = GW_SOURCE_DATA_DIR;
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

// to_menu: steps until the main menu has been built (headless frames follow each other at once, so
// timers that wait for frames cost only those frames' work).
void StartTo(benchmark::State& state, bool fresh, bool to_menu) {
  TempFolder tmp;
  Facts(tmp);
  bool menu = false, missed = false;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (fresh) FileSystem::Remove(tmp.path + "docs/");
    menu = false;
    Sys::log_sink = [&](const std::string& line) {
      if (line == kMenuLine) menu = true;
    };
    state.ResumeTiming();
    AppOptions o;
    o.headless = true;
    App::Get().Start(o);
    Main::Start("pc");
    frames = 0;
    do {
      App::Get().Step();
      ++frames;
    } while (to_menu && !menu && frames < 600);
    state.PauseTiming();
    missed = missed || (to_menu && !menu);
    Sys::ResetForTests();
    App::Get().Shutdown();
    state.ResumeTiming();
  }
  if (missed) state.SkipWithError("no main menu within 600 frames");
  state.counters["frames"] = frames;
}
void BM_GameStartToFirstFrameFresh(benchmark::State& state) { StartTo(state, true, false); }
void BM_GameStartToFirstFrameKnownUser(benchmark::State& state) { StartTo(state, false, false); }
void BM_GameStartToMainMenuFresh(benchmark::State& state) { StartTo(state, true, true); }
void BM_GameStartToMainMenuKnownUser(benchmark::State& state) { StartTo(state, false, true); }
BENCHMARK(BM_GameStartToFirstFrameFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStartToFirstFrameKnownUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStartToMainMenuFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStartToMainMenuKnownUser)->Unit(benchmark::kMillisecond);

std::string GameBinary() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grubwick").string();
}

// Launches the game headless with its user folder under home; returns the milliseconds until it logs
// the main menu, or -1. The game is stopped right after.
double LaunchToMenu(const std::string& home) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env = {"HOME=" + home, "GW_HEADLESS=1", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  // The rest of this environment, but for what chooses folders, drivers and modes.
  for (char** e = environ; *e; ++e) {
    std::string_view v(*e);
    if (v.rfind("HOME=", 0) && v.rfind("XDG_", 0) && v.rfind("GW_", 0) && v.rfind("SDL_", 0)) env.emplace_back(v);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string bin = GameBinary();
  char* argv[] = {bin.data(), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  double ms = -1;
  if (rc == 0) {
    FILE* f = fdopen(out[0], "r");
    char line[4096];
    while (f && std::fgets(line, sizeof line, f)) {
      if (std::strncmp(line, kMenuLine, std::strlen(kMenuLine)) == 0) {
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (f) std::fclose(f);
  } else {
    close(out[0]);
  }
  return ms;
}

void ProcessToMenu(benchmark::State& state, bool fresh) {
  TempFolder home;
  if (!fresh) LaunchToMenu(home.path);  // the user folder of an earlier run
  for (auto _ : state) {
    if (fresh) std::filesystem::remove_all(home.path + "Documents");
    double ms = LaunchToMenu(home.path);
    if (ms < 0) {
      state.SkipWithError("the game did not reach its main menu");
      break;
    }
    state.SetIterationTime(ms / 1000);
  }
}
void BM_ProcessLaunchToMainMenuFresh(benchmark::State& state) { ProcessToMenu(state, true); }
void BM_ProcessLaunchToMainMenuKnownUser(benchmark::State& state) { ProcessToMenu(state, false); }
BENCHMARK(BM_ProcessLaunchToMainMenuFresh)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessLaunchToMainMenuKnownUser)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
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
