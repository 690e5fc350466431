#include <gtest/gtest.h>

#include <cmath>

#include "amap/Data.h"
#include "amap/LightMapCreator.h"
#include "amap/Room.h"
#include "amap/MapServices.h"

namespace {
int Red(uint32_t c) { return int((c >> 16) & 255); }
int Green(uint32_t c) { return int((c >> 8) & 255); }
int Blue(uint32_t c) { return int(c & 255); }

struct LightMap : ::testing::Test {
  int quality = 1;
  void SetUp() override {
    MapServices::services.QualitySetting = [this] { return quality; };
    MapServices::services.Mult = [] { return 1.0; };  // no round: normal speed
  }
  static LightPtr Add(Room& room, int type, double x, double y, uint32_t c, double soft = 0, double sx = 1,
                      double sy = 1, double rot = 0, double alpha = 1) {
    auto l = std::make_shared<Light>(type, x, y, rot, c, "", alpha, soft, sx, sy);
    room.lights.push_back(l);
    return l;
  }
};
}  // namespace

TEST_F(LightMap, QualitySizesAndTheStoredSetting) {
  Room room;
  room.light = 0x112233;
  quality = 2;
  LightMapCreator q2(480, 270);
  PicturePtr p = q2.Draw(0, 0, room, true);
  EXPECT_EQ(p->width, 240);
  EXPECT_EQ(p->height, 135);
  EXPECT_EQ(p->GetPixel32(239, 134), 0xFF112233u);
  quality = 16;
  EXPECT_EQ(LightMapCreator(480, 270).Draw(0, 0, room, true)->width, 30);
  int stored = -5;
  MapServices::services.StoreQuality = [&](int q) { stored = q; };
  quality = 0;
  LightMapCreator q0(101, 51);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(q0.qlt, 1);
  EXPECT_EQ(q0.active_rec.width, 421);
  // The editor's picture is not scaled: a maker of view size x quality gives the full view.
  quality = 4;
  LightMapCreator ed(480 * 4, 270 * 4);
  EXPECT_EQ(ed.Draw(0, 0, room, false)->width, 480);
}

TEST_F(LightMap, AmbientOnlyAndBlackRoom) {
  Room dark;
  dark.light = 0;
  LightMapCreator lm(64, 32);
  PicturePtr p = lm.Draw(0, 0, dark, true);
  for (uint32_t px : p->pixels) ASSERT_EQ(px, 0xFF000000u);
}

TEST_F(LightMap, OmniGradientEdgeSoftnessAndScreenBlend) {
  Room room;
  room.light = 0;
  Add(room, Light::omni, 100, 100, 0xFF0000);           // softness 0: fades from the centre
  Add(room, Light::omni, 300, 100, 0x00FF00, 1);        // softness 1: a hard disc
  Add(room, Light::omni, 200, 300, 0x0000FF, 0.5, 2);   // twice as wide
  LightMapCreator lm(400, 400);
  PicturePtr p = lm.Draw(0, 0, room, true);
  EXPECT_GE(Red(p->GetPixel32(100, 100)), 245);
  EXPECT_NEAR(Red(p->GetPixel32(116, 100)), 123, 5);  // half way out: about half
  EXPECT_LE(Red(p->GetPixel32(131, 100)), 8);
  EXPECT_EQ(p->GetPixel32(133, 100), 0xFF000000u);  // beyond 32 pixels: nothing
  EXPECT_EQ(Green(p->GetPixel32(330, 100)), 255);
  EXPECT_EQ(p->GetPixel32(333, 100), 0xFF000000u);
  // Softness 0.5 at scale 2: full colour to 32 pixels, half at 48, none past 64.
  EXPECT_EQ(Blue(p->GetPixel32(231, 300)), 255);
  EXPECT_NEAR(Blue(p->GetPixel32(248, 300)), 124, 6);
  EXPECT_EQ(p->GetPixel32(265, 300), 0xFF000000u);

  // Screen blend over a grey ambient: 64 + (255 - 64) x 128 / 255.
  Room grey;
  grey.light = 0x404040;
  Add(grey, Light::rect_ff, 64, 64, 0x808080);
  Add(grey, Light::rect_ff, 164, 64, 0x808080, 0, 1, 1, 0, 0.5);
  auto twice = Add(grey, Light::rect_ff, 264, 64, 0x808080);
  grey.lights.push_back(twice);  // the same shape twice: screen of screen
  PicturePtr g = LightMapCreator(300, 128).Draw(0, 0, grey, true);
  EXPECT_EQ(g->GetPixel32(64, 64), 0xFFA0A0A0u);
  EXPECT_EQ(Red(g->GetPixel32(164, 64)), 64 + 48);
  EXPECT_EQ(Red(g->GetPixel32(264, 64)), 160 + 48);
  EXPECT_EQ(g->GetPixel32(32, 32), 0xFFA0A0A0u);  // the square's corner pixel
  EXPECT_EQ(g->GetPixel32(31, 64), 0xFF404040u);  // just outside its edges
  EXPECT_EQ(g->GetPixel32(64, 96), 0xFF404040u);
}

TEST_F(LightMap, ShapesConesBoxesAndTurns) {
  Room room;
  room.light = 0;
  Add(room, Light::spot_lg, 50, 50, 0xFFFFFF, 1);
  Add(room, Light::spot_rg, 150, 50, 0xFFFFFF);
  Add(room, Light::rect_lg, 250, 50, 0xFFFFFF);
  Add(room, Light::spot_lg, 50, 150, 0xFFFFFF, 1, 1, 1, M_PI / 2);  // turned to point down
  Add(room, 17, 150, 150, 0xFFFFFF, 1);                             // unknown types draw as omni
  PicturePtr p = LightMapCreator(300, 200).Draw(0, 0, room, true);
  // Cone opening to the right, lit to radius 32.
  EXPECT_EQ(Red(p->GetPixel32(70, 50)), 255);
  EXPECT_EQ(Red(p->GetPixel32(70, 62)), 255);
  EXPECT_EQ(Red(p->GetPixel32(70, 75)), 0);   // outside the 90 degree cone
  EXPECT_EQ(Red(p->GetPixel32(40, 50)), 0);   // behind the apex
  EXPECT_EQ(Red(p->GetPixel32(84, 50)), 0);   // past the radius
  // Linear disc: starts at half strength at its left edge, gone by its centre.
  EXPECT_NEAR(Red(p->GetPixel32(150, 50)), 127, 3);
  EXPECT_NEAR(Red(p->GetPixel32(166, 50)), 64, 3);
  EXPECT_EQ(Red(p->GetPixel32(183, 50)), 0);
  EXPECT_EQ(Red(p->GetPixel32(148, 50)), 0);
  // Linear square: full on the left, nothing on the right.
  EXPECT_GE(Red(p->GetPixel32(218, 20)), 250);
  EXPECT_NEAR(Red(p->GetPixel32(250, 80)), 127, 3);
  EXPECT_LE(Red(p->GetPixel32(281, 50)), 5);
  // Turned a quarter: the cone points down.
  EXPECT_EQ(Red(p->GetPixel32(50, 170)), 255);
  EXPECT_EQ(Red(p->GetPixel32(70, 150)), 0);
  EXPECT_EQ(Red(p->GetPixel32(150 + 25, 150)), 255);
  EXPECT_EQ(Red(p->GetPixel32(150 - 25, 150)), 255);
}

TEST_F(LightMap, PaddingQualityScaleAndViewCorner) {
  Room room;
  room.light = 0;
  Add(room, Light::omni, 1000 - 150, 500, 0xFFFFFF, 1, 5, 5);  // 150 left of the view: its glow reaches in
  Add(room, Light::omni, 1000 - 170, 700, 0xFFFFFF, 1, 5, 5);  // 170 left: not drawn although it would
  quality = 2;
  LightMapCreator lm(480, 270);
  PicturePtr p = lm.Draw(1000, 400, room, true);
  EXPECT_EQ(lm.active_rec.x, 840);
  EXPECT_EQ(lm.active_rec.y, 240);
  EXPECT_EQ(lm.scene.size(), 1u);
  EXPECT_EQ(Red(p->GetPixel32(0, 50)), 255);   // view (0, 100) at half resolution
  EXPECT_EQ(Red(p->GetPixel32(2, 134)), 0);    // the second would light view (5, 269) were it drawn
  EXPECT_EQ(Red(p->GetPixel32(2, 96)), 0);     // nothing past its 160 pixels at view (5, 192)
}

TEST_F(LightMap, RaysAreWhiteLinesThatWiden) {
  Room room;
  room.light = 0;
  auto ray = Add(room, Light::ray_lt, 10, 50, 0xFF0000);
  ray->data.Set(Data::SLOT_1, 0.1);   // 6.4 pixels thick
  ray->data.Set(Data::SLOT_2, 100.0); // 100 long
  LightMapCreator lm(200, 100);
  PicturePtr p;
  for (int i = 0; i < 10; ++i) p = lm.Draw(0, 0, room, true);
  EXPECT_NEAR(ray->data.Num(Data::SLOT_1), 1.1, 1e-9);
  // The tenth drawing used 1.0 x 64 = 64 pixels of thickness, before it widened again.
  EXPECT_EQ(p->GetPixel32(60, 50), 0xFFFFFFFFu);
  EXPECT_EQ(p->GetPixel32(60, 80), 0xFFFFFFFFu);
  EXPECT_EQ(p->GetPixel32(60, 84), 0xFF000000u);
  MapServices::services.Mult = [] { return 0.5; };
  lm.Draw(0, 0, room, true);
  EXPECT_NEAR(ray->data.Num(Data::SLOT_1), 1.15, 1e-9);
}

TEST_F(LightMap, GameTextureIsReusedAndEditorPreviewsUnitLights) {
  auto room = std::make_shared<Room>();
  room->light = 0x101010;
  MapServices::services.GameRoom = [room] { return room; };
  LightMapCreator lm(64, 64);
  TexturePtr a = lm.GetInGameTexture(0, 0);
  int v = a->version;
  Add(*room, Light::rect_ff, 32, 32, 0xFFFFFF);
  TexturePtr b = lm.GetInGameTexture(0, 0);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_GT(b->version, v);
  EXPECT_EQ(b->picture->GetPixel32(32, 32), 0xFFFFFFFFu);
  EXPECT_EQ(lm.TtlColor(0x123456)->picture->GetPixel32(63, 63), 0xFF123456u);

  auto ed = std::make_shared<Room>();
  ed->light = 0;
  MapServices::services.EditorRoom = [ed] { return ed; };
  std::vector<const Light*> icons;
  MapServices::services.DrawLightIcon = [&](const Light& l) { icons.push_back(&l); };
  auto far_ray = Add(*ed, Light::ray_lt, 5000, 5000, 0);
  Add(*ed, Light::omni, 5000, 0, 0);  // too far, not a ray
  auto carrier = std::make_shared<Unit>("lamp", 10, 10, 0, 1, false);
  carrier->light = "3:0x00ff00::1:0:0.5:0.5";
  auto adder = std::make_shared<Unit>("torch", 50, 50, 0, 1, false);
  adder->on_load = "map add light 3:0x0000ff::1:0:0.5:0.5";
  ed->units = {carrier, adder};
  PicturePtr p = lm.GetTexture(0, 0, false);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0], far_ray.get());
  EXPECT_EQ(lm.scene.size(), 3u);
  EXPECT_EQ(p->GetPixel32(10, 10), 0xFF00FF00u);
  EXPECT_EQ(p->GetPixel32(50, 50), 0xFF0000FFu);
  EXPECT_EQ(p->GetPixel32(30, 30), 0xFF000000u);
  // No room: fully lit, nothing to darken.
  MapServices::services.EditorRoom = [] { return std::shared_ptr<Room>(); };
  EXPECT_EQ(lm.GetTexture(0, 0, false)->GetPixel32(0, 0), 0xFFFFFFFFu);
}

TEST_F(LightMap, HostileValuesDrawNothingOrClamp) {
  Room room;
  room.light = 0;
  Add(room, Light::omni, NAN, 10, 0xFFFFFF);
  Add(room, Light::omni, 10, 10, 0xFFFFFF, NAN, 1, 1, INFINITY);
  Add(room, Light::omni, 10, 10, 0xFFFFFF, 0, 1, 1, 0, -1);
  Add(room, Light::omni, 20, 20, 0xFFFFFF, 2, 1, 1, 0, 9);  // softness and alpha clamp to 1
  // Sizes set after the clamp by a behaviour, and far-off positions, stay inside the picture.
  auto huge = Add(room, Light::spot_rg, 1e12, 30, 0x0000FF);
  huge->scale_x = 1e13;
  auto tiny = Add(room, Light::rect_lg, 40, 60, 0x0000FF);
  tiny->scale_y = 1e-12;
  PicturePtr p = LightMapCreator(64, 64).Draw(0, 0, room, true);
  for (const LightPtr& l : room.lights) LightMapCreator::DrawLight(*p, *l, 0, 0, 1);
  auto wide = std::make_shared<Light>(Light::omni, 32, 32, 0, 0x000010);
  wide->scale_x = wide->scale_y = 1e9;  // covers everything
  LightMapCreator::DrawLight(*p, *wide, 0, 0, 1);
  EXPECT_EQ(p->GetPixel32(0, 63), 0xFF000010u);
  EXPECT_EQ(p->GetPixel32(20, 20), 0xFFFFFFFFu);
  EXPECT_EQ(p->GetPixel32(63, 63), 0xFF000010u);
}
