/*
 * Checks the building of the round's texture atlas from picture files and in-memory tables, its
 * page width, and its survival of a lost graphics device. The first test writes small one-colour
 * files, fills the static tables, builds one MakeMeAtlas and looks entries up by prefixed key. The
 * last one runs a real round with a view and compares screen snapshots from before and after a
 * device reset. Bits, units, particles and the global atlas are static state, so the fixture and
 * the tests set them up and clear them around each build.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/MakeMeAtlas.h"
#include "parts/fx/Particle.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Pixmage.h"
#include "sys/TextureAtlas.h"
#include "support/BareRound.h"
#include "support/MapText.h"
#include "support/PngFile.h"
#include "support/RoundRun.h"
#include "support/UnitsFixture.h"

namespace {
// Puts a bare round with an empty map in Game::g, where the atlas code finds the rooms. Teardown
// goes in reverse: the atlas and the round are let go before the base fixture cleans up.
struct RoundAtlas : UnitsFixture {
  BareRound round;
  void SetUp() override {
    UnitsFixture::SetUp();
    Game::g.Enter(&round);
    round.map = std::make_shared<Map>();
  }
  void TearDown() override {
    TextureAtlas::global.reset();
    Game::g.Drop();
    UnitsFixture::TearDown();
  }
  // A failed ASSERT here leaves only this helper; the test goes on, with the failure recorded.
  void Png(const std::string& rel, int w, int h, uint32_t argb) {
    ASSERT_TRUE(WritePngFile(tmp.path + "app/" + rel, w, h, std::vector<uint32_t>(size_t(w * h), argb)));
  }
  // SwitchRoom has to come first, since the background is set on whichever room is then current.
  void Background(const std::string& room, const std::string& name) {
    round.map->SwitchRoom(room);
    round.map->room->background = name;
  }
};
}  // namespace

TEST_F(RoundAtlas, EveryFamilyUnderItsPrefixAndTheSourceTablesEmptied) {
  Png("textures/gui/bars/healthbar.png", 4, 2, 0xFF00FF00);
  // The upper-case extension is deliberate: this file must not get an entry, as the check for
  // "gCaps" below shows.
  Png("textures/gui/Caps.PNG", 2, 2, 0xFF0000FF);
  Png("textures/bullets/4x4.png", 4, 4, 0xFFFFFF00);
  Png("textures/popups/main.png", 6, 6, 0xFF112233);
  Png("textures/precipitation/rain/drop.png", 1, 3, 0xFF445566);
  Png("textures/backgrounds/sky.png", 8, 4, 0xFF0000AA);
  Png("gui/pads/default.png", 5, 5, 0xFF777777);
  Background("main", "sky");
  Background("cave", "sky");    // the same background twice gives one entry
  Background("hall", "");       // none
  Background("pit", "missing");  // no file: no picture
  Background("bad", "../sky");  // not a plain name: never read
  Bit::BitsBitmaps["7_0_0"] = std::make_shared<Picture>(16, 16, 0xFFAA0000);
  Unit::Bitmaps["zombie_0"] = std::make_shared<Picture>(9, 9, 0xFF00AA00);
  // Solid bits with debris get their particle kind from their own atlas picture, numbered afresh.
  auto rock = std::make_shared<Bit>();
  rock->name = "pk.rock";
  rock->solid = rock->particles = true;
  auto moss = std::make_shared<Bit>();
  moss->name = "pk.moss";
  moss->particles = true;
  Bit::Bits = {{"pk.rock", rock}, {"pk.moss", moss}};
  // A leftover count from an earlier round. The build must start again from 0, so the single
  // particle kind made for rock brings it to 1, not 41.
  Particle::UID = 40;

  MakeMeAtlas made;
  ASSERT_NE(made.atlas, nullptr);
  EXPECT_EQ(TextureAtlas::global, made.atlas);  // no GPU layer here
  const TextureAtlas& a = *made.atlas;
  for (const char* k : {"ghealthbar", "bl_4x4", "pu_main", "wht_drop", "bcgsky", "gpad", "b7_0_0", "uzombie_0", "pixel"})
    EXPECT_NE(a.Find(k), nullptr) << k;
  for (const char* k : {"gCaps", "bcg", "bcgmissing", "bcg../sky"}) EXPECT_EQ(a.Find(k), nullptr) << k;
  // Five rooms name a background, yet only "sky" gives an entry, and only once.
  EXPECT_EQ(a.CountPrefix("bcg"), 1);
  EXPECT_TRUE(Logged("Not a plain background name: ../sky"));
  EXPECT_TRUE(Bit::BitsBitmaps.empty());
  EXPECT_TRUE(Unit::Bitmaps.empty());
  // "pixel" is one transparent pixel; a family picture keeps its pixels.
  const TextureAtlas::Region* px = a.Find("pixel");
  EXPECT_EQ(px->rect.width, 1);
  // A region's rect is its place on the page, so the picture's first pixel is read at rect.x,
  // rect.y and not at 0, 0.
  EXPECT_EQ(a.TextureOf(*px)->picture->GetPixel32(px->rect.x, px->rect.y), 0u);
  const TextureAtlas::Region* hb = a.Find("ghealthbar");
  EXPECT_EQ(a.TextureOf(*hb)->picture->GetPixel32(hb->rect.x, hb->rect.y), 0xFF00FF00u);
  EXPECT_TRUE(Logged("[MakeMeAtlas] Making game atlas"));
  EXPECT_EQ(Particle::UID, 1);
  EXPECT_EQ(rock->custom_material_id, Particle::MAX + 1);
  // Moss has particles but is not solid, so it gets no kind of its own and keeps 0.
  EXPECT_EQ(moss->custom_material_id, 0);
  Particle::P.clear();
  Particle::UID = 0;
}

// The width is 2047 unless a developer's screen is narrower: 1920 stays 1920, while 2048, just one
// above the limit, gives 2047.
TEST(RoundAtlasWidth, DeveloperScreensNarrowerThanTheAtlasGiveTheirWidth) {
  struct Case {
    bool developer;
    int screen;
    int width;
  } cases[] = {{false, 1920, 2047}, {false, 800, 2047}, {true, 1920, 1920}, {true, 2560, 2047}, {true, 2048, 2047}};
  for (const Case& c : cases) EXPECT_EQ(MakeMeAtlas::Width(c.developer, c.screen), c.width) << c.screen;
}

// A driver reset takes every texture off the device: the round's atlas draws the same afterwards.
TEST(RoundAtlasDevice, PagesAreUploadedAgainAfterTheDeviceLostThem) {
  RoundRun::Options o;
  o.with_view = true;
  RoundRun r(o);
  MapText m;
  m.Room("main");
  r.Start(m.Text());
  TextureAtlas* atlas = Sys::screen->str->atlas.get();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(App::Get().MaxTextureSize(), 0);  // the software renderer names no limit
  // A picture of the atlas straight on the stage, over everything.
  std::string key;
  // Any bullet picture of at least 4 by 4 will do; the last match wins. At scale 8 it covers at
  // least 32 by 32 screen pixels.
  for (const auto& [k, reg] : atlas->regions)
    if (k.rfind("bl_", 0) == 0 && reg.rect.width >= 4 && reg.rect.height >= 4) key = k;
  ASSERT_FALSE(key.empty());
  auto pic = std::make_shared<Pixmage>(key);
  pic->scale_x = pic->scale_y = 8;
  App::Get().GetStage()->AddChild(pic);
  r.Run(1);
  Picture before = r.H().Snapshot();
  r.H().RenderDeviceReset();
  r.Run(2);
  Picture after = r.H().Snapshot();
  EXPECT_TRUE(r.Has("[QvConnector] context3DCreate") || r.Count("context3DCreate") > 0);
  // The picture's own pixels (the field under it moves on with the round).
  const int w = int(pic->Width()), h = int(pic->Height());
  bool drawn = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(before.GetPixel32(x, y), after.GetPixel32(x, y)) << x << "," << y;
      // Two blank snapshots would also be equal, so at least one pixel must differ from the corner
      // pixel to prove that something was drawn.
      drawn = drawn || before.GetPixel32(x, y) != before.GetPixel32(0, 0);
    }
  EXPECT_TRUE(drawn);
}
