// Widget kit and input hub: building a text button beside the face copy it cannot avoid (laying out
// the text and snapshotting it); the virtual cursor's click search over a full page beside the bare hit
// test it wraps; and one pad change through the hub beside calling the input object directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game.h"
#include "hard_inputs/FakeClickFunction.h"
#include "menu/elements/ButtonX.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "support/TempFolder.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/Disk.h"
#include "sys/HardInput.h"
#include "sys/Lan.h"
#include "sys/QvConnector.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/FontLauncher.h"
#include "sys/fonts/RastTextField.h"
#include "sys/SysServices.h"

namespace {
struct World {
  TempFolder tmp;
  World() {
    Sys::ResetForTests();
    RastTextField::ResetForTests();
    Game::WireServices();  // the widgets and the input hub call up through their slots
    Sys::log_sink = nullptr;
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
    Device::Facts().folder_documents = tmp.path;
    Sys::connector.Adopt(new QvConnector());
    Sys::disk.Make();
    Sys::settings.Make();
    Lan::SetLaguage("en");
    FontLauncher fonts(true);
  }
};

World& W() {
  static World w;
  return w;
}

void BM_ButtonXText(benchmark::State& st) {
  W();
  for (auto _ : st) {
    auto b = std::make_shared<ButtonX>("ok", [] {}, 0, 0, "play");
    benchmark::DoNotOptimize(b.get());
  }
}
BENCHMARK(BM_ButtonXText);

void BM_FaceCopyOnly(benchmark::State& st) {
  W();
  for (auto _ : st) {
    auto f = RastTextField::Make("play", 0, 0, RastFontStyle("", 0));
    benchmark::DoNotOptimize(BitmapDataFromDo(*f).picture.get());
  }
}
BENCHMARK(BM_FaceCopyOnly);

// A page of 20 x 10 buttons of 24 x 16, clicked at the last one.
std::shared_ptr<DisplayContainer> Page() {
  W();
  auto page = std::make_shared<DisplayContainer>();
  for (int i = 0; i < 200; ++i) {
    auto b = std::make_shared<ButtonX>(std::to_string(i), [] {}, 24, 16, "x");
    b->x = (i % 20) * 25;
    b->y = (i / 20) * 17;
    page->AddChild(b);
  }
  SysServices::services.menu_sound = [](const std::string&, double) {};
  return page;
}

void BM_CursorClickSearch(benchmark::State& st) {
  auto page = Page();
  for (auto _ : st) benchmark::DoNotOptimize(FakeClickFunction(page.get(), 19 * 25 + 5, 9 * 17 + 5).target);
}
BENCHMARK(BM_CursorClickSearch);

void BM_BareHitTest(benchmark::State& st) {
  auto page = Page();
  for (auto _ : st) benchmark::DoNotOptimize(page->HitTest({19 * 25 + 5, 9 * 17 + 5}));
}
BENCHMARK(BM_BareHitTest);

struct Sink : HardBoard {
  int n = 0;
  void GamePadInput(const std::string& c, bool begin) override { n += int(c.size()) + begin; }
};

void BM_HubPadChange(benchmark::State& st) {
  HardInput hub;
  auto sink = std::make_shared<Sink>();
  Sys::log_sink = [](const std::string&) {};
  hub.SetInputObject(sink);
  PadEvent e;
  e.control = "axis_1";
  e.min_value = -1;
  double v = 0.8;
  for (auto _ : st) {
    e.value = v = -v;
    Input::Get().DeliverPad(e);
  }
  benchmark::DoNotOptimize(sink->n);
}
BENCHMARK(BM_HubPadChange);

void BM_DirectObjectCall(benchmark::State& st) {
  Sink sink;
  std::string control = "axis_1";
  double v = 0.8;
  for (auto _ : st) {
    v = -v;
    sink.GamePadInput(control + (v > 0 ? "P" : "M"), true);
  }
  benchmark::DoNotOptimize(sink.n);
}
BENCHMARK(BM_DirectObjectCall);
}  // namespace

BENCHMARK_MAIN();
