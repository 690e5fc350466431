#pragma once
// A small world for the game view's tests: the headless renderer over a 160 x 160 stage (field scale 1,
// a view of 192 x 192 field pixels centred on it, so field pixel (x, y) of a camera at 0, 0 lands on
// screen pixel (x - 16, y - 16)), a bare round entered as Game::g with an empty map, a Field on the
// stage, and an atlas of fixture pictures made by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/MapServices.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/Field.h"
#include "platform/files/FileSystem.h"
#include "support/BareRound.h"
#include "support/Headless.h"
#include "sys/AtlasPacker.h"
#include "sys/Disk.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

struct ViewWorld : ::testing::Test {
  static constexpr int SIDE = 160;  // stage size
  static constexpr int OFF = 16;    // the view's margin: field (x, y) at camera 0, 0 is screen (x - 16, y - 16)
  Headless h;
  std::unique_ptr<BareRound> round;
  std::shared_ptr<Field> field;
  std::vector<std::string> log;

  void SetUp() override {
    Sys::ResetForTests();
    Clear();
    h.Options().width = h.Options().height = SIDE;
    h.Options().folder_app = h.TempPath() + "app/";
    ASSERT_TRUE(FileSystem::MakeDirs(h.Options().folder_app));
    ASSERT_TRUE(h.Start());
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Sys::disk.Make();
    Game::screen.Make();
    round = std::make_unique<BareRound>();  // the clock and flags as before any round
    Gh::MULT = 1;
    Gh::DELTA = 1.0 / 60;
    Game::g.Enter(round.get());
    round->map = std::make_shared<Map>();
    field = std::make_shared<Field>();
    round->field = field;
    h.GetStage().SetColor(0x000000);
    h.GetStage().AddChild(field);
    MapServices::services.QualitySetting = [] { return 1; };
  }

  void TearDown() override {
    if (field) field->Clean();
    field.reset();
    if (round) {
      round->field.reset();
      round->map.reset();
      Game::g.Leave(round.get());
    }
    round.reset();
    if (TextureAtlas::global) TextureAtlas::global->Dispose();
    TextureAtlas::global.reset();
    Clear();
    Sys::ResetForTests();
    h.Stop();
  }

  static void Clear() {
    Unit::Units.clear();
    Unit::Bitmaps.clear();
    Bit::Bits.clear();
    Bit::BitsBitmaps.clear();
  }

  static PicturePtr Solid(int w, int h, uint32_t argb) { return std::make_shared<Picture>(w, h, argb); }

  // The round's atlas of these pictures (each copied).
  static void Atlas(const std::map<std::string, PicturePtr>& pictures) {
    std::map<std::string, PicturePtr> copies;
    for (const auto& [n, p] : pictures) copies[n] = p->Clone();
    AtlasPacker packer(1024);
    packer.DrawObjects(copies);
    if (TextureAtlas::global) TextureAtlas::global->Dispose();
    TextureAtlas::global = TextureAtlas::FromPacker(packer);
  }

  // The atlas name of the picture an image shows ("" when none or not an atlas picture).
  static std::string Shown(const Image& img) {
    const TextureAtlas* a = TextureAtlas::Current();
    if (!a || !img.texture) return "";
    for (const auto& [n, r] : a->regions)
      if (a->TextureOf(r) == img.texture && r.rect.x == img.region.x && r.rect.y == img.region.y &&
          r.rect.width == img.region.width && r.rect.height == img.region.height)
        return n;
    return "";
  }

  // A bit definition in the catalogue: 16 x 16 pictures pivoted at their centre unless changed.
  static BitPtr MakeBit(int id, bool solid, int w = 16, int hgt = 16) {
    auto b = std::make_shared<Bit>();
    b->id = id;
    b->name = "b" + std::to_string(id);
    b->pack = "t";
    b->solid = solid;
    b->width = w;
    b->height = hgt;
    b->pivot_x = w / 2.0;
    b->pivot_y = hgt / 2.0;
    b->skins = 0;
    Bit::Bits["t." + b->name] = b;
    return b;
  }

  Room& R() { return *round->map->room; }
  MapBitPtr Put(int z, int x, int y, const BitPtr& b) {
    round->map->SwitchMapBit(x, y, z, 0, 1, b);
    return round->map->GetMapBit(x, y, z);
  }

  // Draws one frame with the camera at x, y.
  void Frame(double x = 0, double y = 0) {
    field->View(x, y);
    h.StepFrames(1);
  }
  // The screen pixel showing field pixel (fx, fy) while the camera stands at 0, 0.
  uint32_t At(int fx, int fy) { return h.ReadPixel(fx - OFF, fy - OFF); }

  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
};
