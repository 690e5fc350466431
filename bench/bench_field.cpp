// One frame of a shipped room drawn by the field renderer (tiles, bake, units, background, weather,
// light map; the HUD has nothing to show) in a 1920 x 1080 window, on the accelerated renderer
// (SDL's OpenGL renderer on the offscreen video driver) and on the headless software renderer.
//
// Beside the tree's drawing pass stands the same list of texture copies (the same textures, source and
// destination rectangles, blend modes and opacity, collected from the tree once) made by plain
// SDL_RenderCopy calls on the same renderer: what drawing the frame costs with no tree at all, the limit
// the tree competes with. The whole frame is one App::Step: events, the round's logic frame (physics,
// the field's view with its light map, the sub-logics), frame events and drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "game_core/Camera.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/CpuRenderer.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "support/TempFolder.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

namespace {
struct Copy {
  Texture* texture;
  SDL_Rect src, dst;
  BlendMode blend;
  bool smoothing;
  Uint8 alpha;
};

SDL_BlendMode Mode(BlendMode b) {
  switch (b) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::MULTIPLY: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}

// The copies the tree makes, in drawing order (turned pictures as their upright bounding boxes).
void Collect(DisplayObject& o, const Matrix2& world, const CpuRenderer::State& parent, std::vector<Copy>& out) {
  if (!o.visible) return;
  CpuRenderer::State st = CpuRenderer::ChildState(parent, o);
  if (st.ct.alpha_mult <= 0) return;
  std::vector<DrawItem> items;
  DrawItem one;
  if (o.GetDrawItem(one))
    items.push_back(one);
  else if (o.HasManyItems())
    o.GetDrawItems(items);
  for (const DrawItem& it : items) {
    if (!it.texture) continue;
    Matrix2 off;
    off.tx = it.offset_x;
    off.ty = it.offset_y;
    Matrix2 m = off.Then(world);
    IntRect r = it.region.width < 0 ? IntRect{0, 0, it.texture->width, it.texture->height} : it.region;
    Point2 c[4] = {m.Apply({0, 0}), m.Apply({double(r.width), 0}), m.Apply({double(r.width), double(r.height)}),
                   m.Apply({0, double(r.height)})};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Point2& p : c) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    out.push_back({it.texture, {r.x, r.y, r.width, r.height},
                   {int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1 - x0)), int(std::lround(y1 - y0))},
                   st.blend, it.smoothing, Uint8(std::lround(std::clamp(st.ct.alpha_mult, 0.0, 1.0) * 255))});
  }
  if (o.IsContainer())
    for (const auto& ch : static_cast<DisplayContainer&>(o).Children()) Collect(*ch, ch->LocalMatrix().Then(world), st, out);
}

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The first episode's round in a 1920 x 1080 window, entered into one of its rooms.
struct RoomScene {
  TempFolder tmp;
  std::vector<Copy> copies;
  int tiles = 0, units = 0;

  RoomScene(bool accelerated, const std::string& room, int hx, int hy) {
    setenv("SDL_VIDEODRIVER", accelerated ? "offscreen" : "dummy", 1);
    DeviceFacts& f = Device::Facts();
    f.folder_app = GW_SOURCE_DATA_DIR;
    f.folder_documents = tmp.path + "docs/";
    f.folder_storage = tmp.path + "store/";
    f.screen_width = 2560;  // a 1920 x 1080 window fits on it
    f.screen_height = 1440;
    f.language = "en";
    f.headless = !accelerated;
    f.injected = true;
    Sys::log_sink = [](const std::string&) {};
    AppOptions o;
    o.headless = !accelerated;
    App::Get().Start(o);
    Main::Start("pc");
    for (int i = 0; i < 200 && !Game::mainMenu; ++i) App::Get().Step();
    Sys::settings->screen_width = 1920;
    Sys::settings->screen_hight = 1080;
    Sys::settings->screen_fullscreen = false;
    Sys::screen->SetScreen();
    // What the screen switch does behind its sheet, then the round of the episode.
    Sys::Clean();
    Game::Clean(false);
    Game::screen->SetSizes();
    GrubwickTheGame::Start(Read(std::string(GW_SOURCE_DATA_DIR) + "maps/zomtober/1.xml"), nullptr, true);
    GrubwickTheGame& g = *Game::g;
    g.SwitchRoom(room, hx, hy);
    g.logic->camera->SetTarget(hx, hy);  // what the player logic asks of the camera every frame
    for (int i = 0; i < 120; ++i) App::Get().Step();
    // What the screen scope reports once the view stands: every tile and unit within it gets its picture.
    const Camera& cam = *g.logic->camera;
    Rect2 scope{cam.x, cam.y, Game::screen->game_width + 5.0, Game::screen->game_hight + 5.0};
    g.map->ForEachMapBit([&](const MapBitPtr& mb) {
      if (!mb->f_me || mb->z == Map::LAYER_LOGIC || mb->visual) return;
      if (mb->x * 16 + 16 < scope.x || mb->x * 16 > scope.x + scope.width || mb->y * 16 + 16 < scope.y ||
          mb->y * 16 > scope.y + scope.height)
        return;
      g.field->MapBitField(*mb, true);
      ++tiles;
    });
    for (const UnitPtr& u : g.map->room->units)
      if (u && scope.Contains(u->x, u->y)) {
        g.field->UnitField(*u, true);
        ++units;
      }
    for (int i = 0; i < 5; ++i) App::Get().Step();
    Stage& st = *App::Get().GetStage();
    Collect(st, st.LocalMatrix(), CpuRenderer::State{}, copies);
  }
  ~RoomScene() {
    Sys::ResetForTests();
    App::Get().Shutdown();
  }
};

void Counters(benchmark::State& state, const RoomScene& s) {
  state.counters["copies"] = double(s.copies.size());
  state.counters["tiles"] = s.tiles;
  state.counters["stage_w"] = App::Get().GetStage()->StageWidth();
}

void WholeFrame(benchmark::State& state, bool accelerated, const char* room, int x, int y) {
  RoomScene s(accelerated, room, x, y);
  for (auto _ : state) App::Get().Step();
  Counters(state, s);
}

void TreeDraw(benchmark::State& state, bool accelerated, const char* room, int x, int y) {
  RoomScene s(accelerated, room, x, y);
  Renderer& r = *App::Get().GetRenderer();
  Stage& st = *App::Get().GetStage();
  for (auto _ : state) {
    r.DrawFrame(st);
    SDL_RenderFlush(r.Native());
  }
  Counters(state, s);
}

void RawCopies(benchmark::State& state, bool accelerated, const char* room, int x, int y) {
  RoomScene s(accelerated, room, x, y);
  Renderer& r = *App::Get().GetRenderer();
  SDL_Renderer* sdl = r.Native();
  std::vector<SDL_Texture*> natives;
  for (const Copy& c : s.copies) natives.push_back(r.Upload(*c.texture));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0x74, 0xAF, 0xD7, 255);
    SDL_RenderClear(sdl);
    SDL_Texture* last = nullptr;
    for (size_t i = 0; i < s.copies.size(); ++i) {
      const Copy& c = s.copies[i];
      SDL_Texture* t = natives[i];
      if (!t) continue;
      if (t != last) {  // the tree sets texture state only when it changes, and so does this loop
        SDL_SetTextureBlendMode(t, Mode(c.blend));
        SDL_SetTextureScaleMode(t, c.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        last = t;
      }
      SDL_SetTextureAlphaMod(t, c.alpha);
      SDL_RenderCopy(sdl, t, &c.src, &c.dst);
    }
    SDL_RenderFlush(sdl);
  }
  Counters(state, s);
}
}  // namespace

// The outdoor room (parallax background, the most tiles) and the cave (light map and fog).
BENCHMARK_CAPTURE(WholeFrame, accel_main, true, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeDraw, accel_main, true, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawCopies, accel_main, true, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, accel_cave, true, "room_0", 64, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeDraw, accel_cave, true, "room_0", 64, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawCopies, accel_cave, true, "room_0", 64, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, soft_main, false, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeDraw, soft_main, false, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawCopies, soft_main, false, "main", 160, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFrame, soft_cave, false, "room_0", 64, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TreeDraw, soft_cave, false, "room_0", 64, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawCopies, soft_cave, false, "room_0", 64, 144)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
