// Raster text and phrases: a phrase look-up beside the bare map find it wraps; laying out a wrapped
// paragraph of the shipped font beside copying the same glyph pixels straight into one picture (the least
// any layout must do); and the font start-up beside decoding the glyph sheets alone.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/device/Device.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Lan.h"
#include "sys/QvConnector.h"
#include "sys/ReadPng.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/FontLauncher.h"
#include "sys/fonts/RastTextField.h"

namespace {
// English and Russian on purpose: each Cyrillic letter is two bytes in UTF-8 but one UTF-16 unit,
// so glyphs cannot be looked up byte by byte.
const char* kParagraph =
    "Create a base for the map in 2 clicks. The current map will be destroyed. Dungeons, monsters, treasures and "
    "hardcore! Подземелья, монстры, сокровища и хардкор! One more chance! One more life!";

// Shared set-up for the text benchmarks. tmp is a member, so the folder exists before the
// constructor body points the device facts at it and is removed only after the destructor body has
// run its resets.
struct World {
  TempFolder tmp;
  World() {
    Sys::ResetForTests();
    RastTextField::ResetForTests();
    Sys::log_sink = nullptr;
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
    Device::Facts().folder_documents = tmp.path;
    Sys::connector.Adopt(new QvConnector());
    Sys::disk.Make();
    Sys::settings.Make();
    Lan::SetLaguage("en");
    // The launcher itself ends with the constructor; the fonts it loads stay in the statics of
    // RastTextField, where BM_GlyphBlitOnly finds them.
    FontLauncher fonts(true);
  }
  ~World() {
    RastTextField::ResetForTests();
    Sys::ResetForTests();
  }
};

// Builds the world on the first call and returns the same one afterwards, so a benchmark calls it
// before its loop to keep the set-up out of the timing.
World& W() {
  static World w;
  return w;
}

void BM_LanGo(benchmark::State& state) {
  W();
  for (auto _ : state) benchmark::DoNotOptimize(Lan::Go("map_generator_info"));
}
BENCHMARK(BM_LanGo);

void BM_MapFindCopy(benchmark::State& state) {
  std::map<std::string, std::string> m(Lan::Table().begin(), Lan::Table().end());
  for (auto _ : state) {
    auto it = m.find("map_generator_info");
    // The explicit copy makes the baseline pay for a string of its own on each pass, not just for
    // the find.
    benchmark::DoNotOptimize(std::string(it->second));
  }
}
BENCHMARK(BM_MapFindCopy);

void BM_WrappedParagraph(benchmark::State& state) {
  W();
  for (auto _ : state) {
    // A new field on each pass, so building and freeing it count along with the layout.
    RastTextField t(kParagraph, 200);
    benchmark::DoNotOptimize(t.NumChildren());
  }
}
BENCHMARK(BM_WrappedParagraph)->Unit(benchmark::kMicrosecond);

void BM_GlyphBlitOnly(benchmark::State& state) {
  W();
  const Font& f = *RastTextField::FONTS.at("tessock");
  std::u16string units = Font::Units(kParagraph);
  for (auto _ : state) {
    // Made inside the loop, so allocating and clearing the target picture is part of the baseline.
    Picture pic(1200, 12, 0);
    int x = 0;
    // A unit without a glyph is skipped and leaves x alone. A drawn one moves x by its width plus
    // a one-pixel gap: a glyph 5 wide at x 0 puts the next at 6.
    for (char16_t u : units)
      if (const Picture* g = f.Glyph(u)) {
        pic.Draw(*g, x, 0);
        x += g->width + 1;
      }
    benchmark::DoNotOptimize(pic.pixels.data());
  }
}
BENCHMARK(BM_GlyphBlitOnly)->Unit(benchmark::kMicrosecond);

void BM_ComposeParagraph(benchmark::State& state) {
  W();
  // Laid out once before the loop, so unlike BM_WrappedParagraph this times Compose alone.
  RastTextField t(kParagraph, 200);
  for (auto _ : state) benchmark::DoNotOptimize(t.Compose());
}
BENCHMARK(BM_ComposeParagraph)->Unit(benchmark::kMicrosecond);

void BM_FontStartUp(benchmark::State& state) {
  W();
  for (auto _ : state) {
    // Both clearings are timed with the launch. The last pass ends with a launch, which later
    // benchmarks rely on, as W() does not build the world again.
    Sys::disk->CleanStorages();
    RastTextField::ResetForTests();
    FontLauncher fonts(true);
  }
}
BENCHMARK(BM_FontStartUp)->Unit(benchmark::kMicrosecond);

void BM_DecodeSheetsOnly(benchmark::State& state) {
  W();
  // Both sheets are read before the loop, so only decoding is timed.
  std::string a = *Sys::disk->OpenBytes(std::string(GW_SOURCE_DATA_DIR) + "textures/fonts/tessock.png");
  std::string b = *Sys::disk->OpenBytes(std::string(GW_SOURCE_DATA_DIR) + "textures/fonts/grubwick.png");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadPng::decodeImage(a));
    benchmark::DoNotOptimize(ReadPng::decodeImage(b));
  }
}
BENCHMARK(BM_DecodeSheetsOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
