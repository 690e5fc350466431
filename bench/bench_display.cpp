// One frame of 2,000 images from one texture drawn through the display tree, beside the same 2,000 raw
// SDL_RenderCopy calls, both on the headless software renderer over a surface; and the CPU path
// (draw-to-picture) beside plain Picture::Draw calls. Baselines: the raw copies are what the tree asks
// SDL to do for this scene with nothing of its own around them, and plain Draw calls are the CPU copies
// draw-to-picture makes; neither side can draw the frame with less. The *Pair benchmarks time both in
// turn in one loop, so that load from elsewhere hits both alike.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchPage.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace {
constexpr int kW = 800, kH = 600, kN = 2000, kTex = 32;

struct Scene {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Stage> stage;
  TexturePtr tex;
  std::vector<SDL_Rect> rects;
  Scene() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl, surface);
    Picture pic(kTex, kTex);
    for (int y = 0; y < kTex; ++y)
      for (int x = 0; x < kTex; ++x) pic.SetPixel32(x, y, ((x ^ y) & 4) ? 0xFFE0A040 : 0x80204080);
    tex = Texture::FromPicture(pic);
    stage = std::make_shared<Stage>();
    stage->SetSizeFromWindow(kW, kH);
    std::mt19937 rng(7);
    auto layer = std::make_shared<Sprite>();
    stage->AddChild(layer);
    for (int i = 0; i < kN; ++i) {
      int x = int(rng() % (kW - kTex)), y = int(rng() % (kH - kTex));
      auto img = std::make_shared<Image>(tex);
      img->x = x;
      img->y = y;
      layer->AddChild(img);
      rects.push_back({x, y, kTex, kTex});
    }
  }
  ~Scene() {
    stage.reset();
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    SDL_Quit();
  }
};
}  // namespace

static void BM_TreeFrame2000Images(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.renderer->DrawFrame(*s.stage);
    SDL_RenderFlush(s.sdl);
  }
  state.SetItemsProcessed(state.iterations() * kN);
}
BENCHMARK(BM_TreeFrame2000Images)->Unit(benchmark::kMillisecond);

static void BM_RawRenderCopy2000(benchmark::State& state) {
  Scene s;
  SDL_Texture* t = s.renderer->Upload(*s.tex);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_Rect src{0, 0, kTex, kTex};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);
    for (const SDL_Rect& r : s.rects) SDL_RenderCopy(s.sdl, t, &src, &r);
    SDL_RenderFlush(s.sdl);
  }
  state.SetItemsProcessed(state.iterations() * kN);
}
BENCHMARK(BM_RawRenderCopy2000)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

static void BM_TreeOverRawPair(benchmark::State& state) {
  Scene s;
  SDL_Texture* t = s.renderer->Upload(*s.tex);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_Rect src{0, 0, kTex, kTex};
  double tree = 0, raw = 0;
  for (auto _ : state) {
    auto a = Clock::now();
    s.renderer->DrawFrame(*s.stage);
    SDL_RenderFlush(s.sdl);
    auto b = Clock::now();
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);
    for (const SDL_Rect& r : s.rects) SDL_RenderCopy(s.sdl, t, &src, &r);
    SDL_RenderFlush(s.sdl);
    auto c = Clock::now();
    tree += Ms(a, b);
    raw += Ms(b, c);
  }
  state.counters["tree_ms"] = tree / double(state.iterations());
  state.counters["raw_ms"] = raw / double(state.iterations());
  state.counters["ratio"] = tree / raw;
  state.counters["goal_ratio"] = 1.1;
}
BENCHMARK(BM_TreeOverRawPair)->Unit(benchmark::kMillisecond);

// The whole headless frame of the app (events, timers, frame events, drawing) with the same scene.
static void BM_AppStep2000Images(benchmark::State& state) {
  Device::Facts().injected = true;
  AppOptions ao;
  ao.headless = true;
  ao.width = kW;
  ao.height = kH;
  App::Get().Start(ao);
  Stage* st = App::Get().GetStage();
  auto tex = Texture::FromPicture(Picture(kTex, kTex, 0xFFE0A040));
  std::mt19937 rng(7);
  for (int i = 0; i < kN; ++i) {
    auto img = std::make_shared<Image>(tex);
    img->x = int(rng() % (kW - kTex));
    img->y = int(rng() % (kH - kTex));
    st->AddChild(img);
  }
  for (auto _ : state) App::Get().Step();
  App::Get().Shutdown();
  state.SetItemsProcessed(state.iterations() * kN);
}
BENCHMARK(BM_AppStep2000Images)->Unit(benchmark::kMillisecond);

// The CPU path (draw-to-picture) of the same scene, beside plain Picture::Draw calls at the same places.
static void BM_DrawToPicture2000Images(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    PicturePtr p = DrawToPicture(*s.stage, kW, kH, nullptr, 0xFF000000);
    benchmark::DoNotOptimize(p->pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
}
BENCHMARK(BM_DrawToPicture2000Images)->Unit(benchmark::kMillisecond);

static void BM_PictureDraw2000(benchmark::State& state) {
  Scene s;
  const Picture& src = *s.tex->picture;
  for (auto _ : state) {
    Picture p(kW, kH, 0xFF000000);
    for (const SDL_Rect& r : s.rects) p.Draw(src, r.x, r.y);
    benchmark::DoNotOptimize(p.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
}
BENCHMARK(BM_PictureDraw2000)->Unit(benchmark::kMillisecond);

static void BM_DrawToPictureOverDrawPair(benchmark::State& state) {
  Scene s;
  const Picture& src = *s.tex->picture;
  double tree = 0, plain = 0;
  for (auto _ : state) {
    auto a = Clock::now();
    {
      PicturePtr p = DrawToPicture(*s.stage, kW, kH, nullptr, 0xFF000000);
      benchmark::DoNotOptimize(p->pixels.data());
    }
    auto b = Clock::now();
    {
      Picture p(kW, kH, 0xFF000000);
      for (const SDL_Rect& r : s.rects) p.Draw(src, r.x, r.y);
      benchmark::DoNotOptimize(p.pixels.data());
    }
    auto c = Clock::now();
    tree += Ms(a, b);
    plain += Ms(b, c);
  }
  state.counters["ratio"] = tree / plain;
}
BENCHMARK(BM_DrawToPictureOverDrawPair)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_page::Main(argc, argv, "bench_display"); }
