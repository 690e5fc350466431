// The HUD's main bar is touched every round frame. Its per-frame step with unchanged values (the usual
// frame) and with every value changing (bars, cells and the no-air icon all redrawn) stand beside the
// plain alternative the change checks avoid: building the bar's pieces anew every frame.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/gui/MainBar.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/files/FileSystem.h"
#include "sys/AtlasPacker.h"
#include "sys/ReadPng.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

namespace {
// The round atlas of the shipped HUD pictures, as the round names them.
void Atlas() {
  static bool made = false;
  if (made) return;
  made = true;
  Game::WireServices();  // the HUD reads the player's settings through its slots
  Sys::log_sink = [](const std::string&) {};
  std::map<std::string, PicturePtr> table;
  const std::string folder = std::string(GW_SOURCE_DATA_DIR) + "textures/gui/";
  for (const std::string& f : FileSystem::List(folder)) {
    if (FileSystem::Extension(f) != "png") continue;
    const std::string name = FileSystem::FileName(f);
    std::optional<std::string> bytes = FileSystem::ReadBytes(folder + name);
    if (!bytes) continue;
    if (PicturePtr p = ReadPng::decodeImage(*bytes)) table["g" + name.substr(0, name.size() - 4)] = p;
  }
  AtlasPacker packer(1024);
  packer.DrawObjects(table);
  TextureAtlas::global = TextureAtlas::FromPacker(packer);
}

struct Armed {
  Unit u{"hero", 0, 0, 0, 1, false};
  Armed() {
    auto gun = std::make_shared<Weapon>("bench");
    gun->bullets_in_case = 30;
    u.w = std::make_shared<FieldWeapon>(gun);
    u.hp_basic = 100;
    u.hp = 70;
    u.jet = 3;
    u.jet_current = 2;
  }
};

void BM_MainBarSteadyFrame(benchmark::State& st) {
  Atlas();
  Armed a;
  MainBar bar;
  for (auto _ : st) {
    bar.FramePlayer(a.u, 20, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MainBarSteadyFrame);

void BM_MainBarEverythingChanges(benchmark::State& st) {
  Atlas();
  Armed a;
  MainBar bar;
  int n = 0;
  for (auto _ : st) {
    ++n;
    a.u.hp = 1 + n % 99;
    a.u.w->bullets_count = n % 30;
    a.u.w->bullets_balance = n % 2000;
    bar.FramePlayer(a.u, n % 30, n % 2 == 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MainBarEverythingChanges);

void BM_MainBarRebuiltEveryFrame(benchmark::State& st) {
  Atlas();
  Armed a;
  MainBar bar;
  for (auto _ : st) {
    bar.Build();
    bar.FramePlayer(a.u, 20, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MainBarRebuiltEveryFrame);
}  // namespace

BENCHMARK_MAIN();
