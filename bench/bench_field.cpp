// Frames of shipped rooms against the frame budget, on the headless software renderer (SDL's software
// renderer over a surface: every headless run, and what the game falls back to without an accelerated
// renderer) at 1344 x 756 and on the accelerated one (SDL's OpenGL renderer on the offscreen video driver)
// at 1920 x 1080.
//
// - WholeFrame: one App::Step of a running round: events, the round's logic frame (physics, the units,
//   the field's view), frame events and drawing; the goal is the budget of a frame, 16.7 ms of CPU on the
//   software renderer and 2 ms on the accelerated one.
// - RoundStart: what the screen switch does behind its sheet (old screen cleaned, round made, first room
//   entered) and the round's first frame; goal 100 ms. FirstFrame: that first frame alone, against the
//   frame budget.
// - TreeOverRaw: the tree's drawing pass beside the same texture copies, fills and quads made by plain
//   SDL calls (what the tree handed to SDL, replayed with the same texture state): in turn in one loop,
//   goal at most 1.1 times.
// The heaviest shipped room is episode 4's "main" (outdoor, parallax background, rain, the most tiles
// and units); episode 1's "cellar" is the lit cave (light map, fog).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchPage.h"
#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RoundStarter.h"
#include "support/TempFolder.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

namespace {
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Where {
  bool accelerated;
  int episode;
  const char* room;
  int x, y;  // where the hero is put in that room; (0, 0): the round's own start
};
constexpr Where kEp4Soft{false, 4, "main", 0, 0}, kEp4Accel{true, 4, "main", 0, 0};
constexpr Where kCaveSoft{false, 1, "cellar", 64, 144}, kCaveAccel{true, 1, "cellar", 64, 144};

std::string Episode(int n) {
  return FileSystem::ReadBytes(std::string(GW_SOURCE_DATA_DIR) + "maps/zomtober/" + std::to_string(n) + ".xml")
      .value_or("");
}

// The game started to its menu in a window of the renderer's size, then a round of the episode.
struct Scene {
  TempFolder tmp;
  Where where;
  std::string text;

  explicit Scene(const Where& w) : where(w), text(Episode(w.episode)) {
    setenv("SDL_VIDEODRIVER", w.accelerated ? "offscreen" : "dummy", 1);
    DeviceFacts& f = Device::Facts();
    f.folder_app = GW_SOURCE_DATA_DIR;
    f.folder_documents = tmp.path + "docs/";
    f.folder_storage = tmp.path + "store/";
    f.screen_width = 2560;  // both windows fit on it
    f.screen_height = 1440;
    f.language = "en";
    f.headless = !w.accelerated;
    f.injected = true;
    Sys::log_sink = [](const std::string&) {};
    AppOptions o;
    o.headless = !w.accelerated;
    App::Get().Start(o);
    Main::Start("pc");
    for (int i = 0; i < 200 && !Game::mainMenu; ++i) App::Get().Step();
    Sys::settings->screen_width = w.accelerated ? 1920 : 1344;
    Sys::settings->screen_hight = w.accelerated ? 1080 : 756;
    Sys::settings->screen_fullscreen = false;
    Sys::screen->SetScreen();
    App::Get().Step();
  }
  ~Scene() {
    Sys::ResetForTests();
    App::Get().Shutdown();
  }
  // What the switch does once its sheet is opaque: the old screen cleaned, the round made.
  void MakeRound() {
    Sys::Clean();
    Game::Clean(false);
    Game::screen->SetSizes();
    Game::g.Make(text, std::make_shared<RoundStarter>(40), true);
  }
  void Play(int frames) {
    MakeRound();
    if (where.x != 0 || where.y != 0) Game::g->SwitchRoom(where.room, where.x, where.y);
    for (int i = 0; i < frames; ++i) App::Get().Step();
  }
  double Goal() const { return where.accelerated ? 2.0 : 16.7; }
};

void Counters(benchmark::State& state, size_t copies) {
  state.counters["draws"] = double(copies);  // copies, fills and quads handed to SDL
  state.counters["stage_w"] = App::Get().GetStage()->StageWidth();
  state.counters["tiles"] = Game::g && Game::g->map ? double(Game::g->map->room->TileCount()) : 0;
  state.counters["units"] = Game::g && Game::g->map ? double(Game::g->map->room->units.size()) : 0;
}

size_t CopiesOfAFrame() {
  std::vector<Renderer::CopyRecord> log;
  Renderer& r = *App::Get().GetRenderer();
  r.LogCopies(&log);
  r.DrawFrame(*App::Get().GetStage());
  SDL_RenderFlush(r.Native());
  r.LogCopies(nullptr);
  return log.size();
}

void WholeFrame(benchmark::State& state, Where w) {
  Scene s(w);
  s.Play(120);
  for (auto _ : state) App::Get().Step();
  Counters(state, CopiesOfAFrame());
  state.counters["goal_cpu_ms"] = s.Goal();
}

void RoundStart(benchmark::State& state, Where w) {
  Scene s(w);
  s.Play(5);
  double first = 0;
  for (auto _ : state) {
    s.MakeRound();
    const double a = CpuMs();
    App::Get().Step();
    first += CpuMs() - a;
  }
  state.counters["first_frame_cpu_ms"] = first / double(state.iterations());
  state.counters["goal_cpu_ms"] = 100;
  Counters(state, CopiesOfAFrame());
}

void FirstFrame(benchmark::State& state, Where w) {
  Scene s(w);
  s.Play(5);
  for (auto _ : state) {
    state.PauseTiming();
    s.MakeRound();
    state.ResumeTiming();
    App::Get().Step();
  }
  state.counters["goal_cpu_ms"] = s.Goal();
  Counters(state, CopiesOfAFrame());
}

void TreeOverRaw(benchmark::State& state, Where w) {
  Scene s(w);
  s.Play(120);
  Renderer& r = *App::Get().GetRenderer();
  SDL_Renderer* sdl = r.Native();
  Stage& st = *App::Get().GetStage();
  std::vector<Renderer::CopyRecord> copies;
  r.LogCopies(&copies);
  r.DrawFrame(st);
  SDL_RenderFlush(sdl);
  r.LogCopies(nullptr);
  const uint32_t c = st.Color();
  double tree = 0, raw = 0;
  for (auto _ : state) {
    const double a = CpuMs();
    r.DrawFrame(st);
    SDL_RenderFlush(sdl);
    const double b = CpuMs();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    SDL_RenderClear(sdl);
    SDL_Texture* last = nullptr;
    for (const Renderer::CopyRecord& k : copies) {
      if (k.kind == Renderer::CopyRecord::FILL) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BlendMode(k.sdl_blend));
        SDL_SetRenderDrawColor(sdl, Uint8(k.color >> 16), Uint8(k.color >> 8), Uint8(k.color), Uint8(k.color >> 24));
        const SDL_FRect d{k.dst_x, k.dst_y, k.dst_w, k.dst_h};
        SDL_RenderFillRectF(sdl, &d);
        continue;
      }
      if (k.kind == Renderer::CopyRecord::QUAD) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
          v[i] = {{k.quad[i][0], k.quad[i][1]}, {k.r, k.g, k.b, k.a}, {k.quad[i][2], k.quad[i][3]}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, k.texture, v, 4, idx, 6);
        last = nullptr;
        continue;
      }
      if (k.texture != last) {  // texture state set when the texture changes, as the tree does
        SDL_SetTextureBlendMode(k.texture, SDL_BlendMode(k.sdl_blend));
        SDL_SetTextureScaleMode(k.texture, k.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        last = k.texture;
      }
      SDL_SetTextureColorMod(k.texture, k.r, k.g, k.b);
      SDL_SetTextureAlphaMod(k.texture, k.a);
      const SDL_Rect src{k.src_x, k.src_y, k.src_w, k.src_h};
      if (w.accelerated) {
        const SDL_FRect dst{k.dst_x, k.dst_y, k.dst_w, k.dst_h};
        SDL_RenderCopyF(sdl, k.texture, &src, &dst);
      } else {
        const SDL_Rect dst{int(k.dst_x), int(k.dst_y), int(k.dst_w), int(k.dst_h)};
        SDL_RenderCopy(sdl, k.texture, &src, &dst);
      }
    }
    SDL_RenderFlush(sdl);
    tree += b - a;
    raw += CpuMs() - b;
  }
  state.counters["tree_cpu_ms"] = tree / double(state.iterations());
  state.counters["raw_cpu_ms"] = raw / double(state.iterations());
  state.counters["ratio"] = tree / raw;
  state.counters["goal_ratio"] = 1.1;
  Counters(state, copies.size());
}
}  // namespace

BENCHMARK_CAPTURE(WholeFrame, soft_ep4_main, kEp4Soft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, accel_ep4_main, kEp4Accel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoundStart, soft_ep4, kEp4Soft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoundStart, accel_ep4, kEp4Accel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, soft_ep4, kEp4Soft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, accel_ep4, kEp4Accel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeOverRaw, soft_ep4_main, kEp4Soft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeOverRaw, accel_ep4_main, kEp4Accel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, soft_ep1_cellar, kCaveSoft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, accel_ep1_cellar, kCaveAccel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeOverRaw, soft_ep1_cellar, kCaveSoft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeOverRaw, accel_ep1_cellar, kCaveAccel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_page::Main(argc, argv, "bench_field"); }
