// The map editor: a full redraw of the field view (`FieldSWF::View`) of the heaviest shipped room at the
// developer editor's widest zoom (60 tiles down a 1920 x 1080 screen, zoom 1: a view of 120 x 68 tiles),
// beside adding the same number of plain images of one texture to a sprite, the floor a redraw competes
// with; the pair benchmark times both in turn in one loop. Then the editor's start behind the loading
// screen: from `Executer().RunEditor` until the editor stands and the loading sheet is gone (the sheet's
// ten frames of fade-in, the clean of the old screen, the catalogues, the GUI and the first room).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "Main.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "platform/display/Stage.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/SwfStage.h"

namespace {
struct Heaviest {
  std::string text, room;
  size_t tiles = 0;
};

// The shipped room with the most tiles, with its map's text.
Heaviest FindHeaviest() {
  Heaviest best;
  const std::string root = std::string(GW_SOURCE_DATA_DIR) + "maps/";
  for (const std::string& season : FileSystem::List(root))
    for (const std::string& file : FileSystem::List(root + season + "/")) {
      auto text = FileSystem::ReadBytes(root + season + "/" + file);
      if (!text) continue;
      Map m;
      if (!m.ReadMap(*text)) continue;
      for (const auto& [name, r] : m.rooms)
        if (r && r->TileCount() > best.tiles) best = {*text, name, r->TileCount()};
    }
  return best;
}

struct EditorRun {
  TempFolder tmp;
  Heaviest room;  // found once the editor has loaded the catalogues, which a map reader needs
  int drawn = 0;   // pictures a redraw makes
  std::string user;

  explicit EditorRun(bool accelerated) {
    setenv("SDL_VIDEODRIVER", accelerated ? "offscreen" : "dummy", 1);
    DeviceFacts& f = Device::Facts();
    f.screen_width = 1920;
    f.screen_height = 1080;
    f.language = "en";
    user = tmp.path + "docs/morvane/grubwick/";
    FileSystem::WriteAtomic(user + "settings.dat", R"({"language":"en","screen_fullscreen":true})");
    if (accelerated) {
      f.folder_app = GW_SOURCE_DATA_DIR;
      f.folder_documents = tmp.path + "docs/";
      f.folder_storage = tmp.path + "store/";
      f.headless = false;
      f.injected = true;
      Sys::log_sink = [](const std::string&) {};
      AppOptions o;
      o.headless = false;
      App::Get().Start(o);
      Main::Start("pc");
      for (int i = 0; i < 120 && !Game::mainMenu; ++i) App::Get().Step();
    } else {
      BenchStartToMenu(tmp.path, 1920, 1080, 120);
    }
  }
  ~EditorRun() {
    Sys::DEBUG = false;
    Sys::ResetForTests();
    App::Get().Shutdown();
  }
  double build_ms = 0;  // the one frame in which the old screen goes and the editor is built
  int frames = 0;
  bool Open() {
    Executer().RunEditor(false);
    frames = 0;
    build_ms = 0;
    const MapEditor* before = Game::editor;
    for (int i = 0; i < 60 && !(Game::editor && Game::editor != before && Sys::screen->swf->Loader()->NumChildren() == 0); ++i) {
      auto t0 = std::chrono::steady_clock::now();
      App::Get().Step();
      ++frames;
      if (Game::editor && Game::editor != before && build_ms == 0)
        build_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    return Game::editor != nullptr;
  }
  // The heaviest room at the widest zoom of developer mode, its view on the middle of its tiles.
  void Aim() {
    MapEditor& ed = *Game::editor;
    if (room.text.empty()) {
      room = FindHeaviest();
      FileSystem::WriteAtomic(user + "maps/season_1/1.xml", room.text);
    }
    ed.OpenMap();
    ed.OpenRoom(room.room);
    int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
    ed.map->room->field.Walk([&](const TileRef& t) {
      x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
    });
    Sys::DEBUG = true;
    ed.gui->Scale(0.1);
    ed.gui->GoTo((x0 + x1) / 2, (y0 + y1) / 2);
    drawn = 0;
    for (const DisplayObjectPtr& l : ed.fieldX->layers->Children()) drawn += static_cast<Sprite*>(l.get())->NumChildren();
  }
};

EditorRun* world = nullptr;
bool world_accelerated = false;
// The editor on the headless software renderer (the redraws draw nothing) or the accelerated one.
EditorRun& World(bool accelerated = false) {
  if (world && world_accelerated != accelerated) {
    delete world;
    world = nullptr;
  }
  if (!world) {
    world = new EditorRun(accelerated);
    world_accelerated = accelerated;
    world->Open();
    world->Aim();
  }
  return *world;
}

void Redraw() {
  Game::editor->fieldX->View();
  benchmark::ClobberMemory();
}

// The plain floor: as many images of one texture added to a fresh sprite at their places, which then
// takes the place of the previous one on the flat layer's back (the shown drawing is replaced whole, as a
// redraw replaces it).
TexturePtr PlainTexture() {
  static TexturePtr t = Texture::FromPicture(Picture(16, 16, 0xFF808080u));
  return t;
}
SpritePtr shown_raw;
void RawAdds(int n) {
  auto sprite = std::make_shared<Sprite>();
  const TexturePtr& t = PlainTexture();
  for (int i = 0; i < n; ++i) {
    auto img = std::make_shared<Image>(t);
    img->x = (i % 120) * 16;
    img->y = (i / 120) * 16;
    sprite->AddChild(img);
  }
  if (shown_raw) shown_raw->RemoveFromParent();
  Sys::screen->swf->back->AddChild(sprite);
  shown_raw = sprite;
  benchmark::ClobberMemory();
}
void DropRaw() {
  if (shown_raw) shown_raw->RemoveFromParent();
  shown_raw.reset();
}

void BM_EditorViewRedraw(benchmark::State& state) {
  EditorRun& w = World();
  for (auto _ : state) Redraw();
  state.counters["pictures"] = w.drawn;
  state.counters["room_tiles"] = double(w.room.tiles);
  state.SetLabel(w.room.room);
  state.counters["zoom"] = Game::editor->map->room->scale;
}
BENCHMARK(BM_EditorViewRedraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RawImageAdds(benchmark::State& state) {
  EditorRun& w = World();
  for (auto _ : state) RawAdds(w.drawn);
  DropRaw();
  state.counters["pictures"] = w.drawn;
}
BENCHMARK(BM_RawImageAdds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RedrawOverRawPair(benchmark::State& state) {
  EditorRun& w = World();
  double redraw = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Redraw();
    auto t1 = std::chrono::steady_clock::now();
    RawAdds(w.drawn);
    auto t2 = std::chrono::steady_clock::now();
    redraw += std::chrono::duration<double>(t1 - t0).count();
    raw += std::chrono::duration<double>(t2 - t1).count();
  }
  DropRaw();
  state.counters["ratio"] = raw > 0 ? redraw / raw : 0;
}
BENCHMARK(BM_RedrawOverRawPair)->Unit(benchmark::kMillisecond);

// From the switch to the standing editor, the editor to the editor (as "update" restarts it): wall time
// of every frame it takes (the sheet's fade-in, the build, the sheet's removal), each drawn whole at
// 1920 x 1080; "build_ms" is the frame of the build alone and "build_cpu_ms" the processor time of the
// build without drawing (Clean of the old editor, the catalogues, the GUI, the first room).
void EditorStart(benchmark::State& state, bool accelerated) {
  EditorRun& w = World(accelerated);
  double build = 0;
  for (auto _ : state) {
    if (!w.Open()) state.SkipWithError("the editor did not open");
    build += w.build_ms;
  }
  state.counters["build_ms"] = build / double(state.iterations());
  state.counters["frames"] = w.frames;
  double cpu = 0;
  for (int i = 0; i < 5; ++i) {
    std::clock_t c0 = std::clock();
    Sys::Clean();
    Game::Clean(false);
    Game::editor.Make(false);
    cpu += double(std::clock() - c0) * 1000 / CLOCKS_PER_SEC;
  }
  state.counters["build_cpu_ms"] = cpu / 5;
  w.Aim();
}
BENCHMARK_CAPTURE(EditorStart, soft, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(EditorStart, accel, true)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  delete world;
  benchmark::Shutdown();
  return 0;
}
