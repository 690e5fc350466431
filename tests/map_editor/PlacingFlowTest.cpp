// A map maker's whole round of placing and shaping, through the window's pointer and keys only: packs
// and bits picked and painted on the layers, units placed and removed, a coloured light of each type,
// the selection moved, scaled, turned and faded with the handles and the number pad, saved, and the
// reopened map checked against what was left.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorWorld.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "map_editor/gui/assets/ColorPicker.h"
#include "map_editor/gui/sections/LightSection.h"
#include "map_editor/gui/topsets/SelectTool.h"

namespace {
struct MapMaker : EditorWorld {
  double zoom = 0;
  Point2 At(double rx, double ry) {
    return {std::floor((rx - Ed().rec_pixels.x) * zoom), std::floor((ry - Ed().rec_pixels.y) * zoom)};
  }
  void DragRoom(double x0, double y0, double x1, double y1) {
    const Point2 a = At(x0, y0), b = At(x1, y1);
    Drag(a.x, a.y, b.x, b.y);
  }
  void ClickRoom(double x, double y) { DragRoom(x, y, x, y); }
  void Pick(const std::string& pack_button, const std::string& pack, const std::string& cell) {
    ClickEd(pack_button);
    ClickEd(pack);
    ClickEd(cell);
  }
  // Drags a knob of the selection to the value v of its track (0 at the top, 1 at the bottom).
  void Knob(const std::string& name, double v) {
    DisplayObject* k = Find(Gui().ons.get(), name);
    ASSERT_NE(k, nullptr) << name;
    const Rect2 b = k->GetBounds();
    const double x = std::floor(b.x + b.width / 2), y = std::floor(b.y + b.height / 2);
    Drag(x, y, x, y + (32 * v - k->y) * Es());
  }
};
}  // namespace

TEST_F(MapMaker, PaintsPlacesShapesSavesAndFindsEveryChangeInTheReopenedMap) {
  zoom = R().scale;
  // Walls: an auto-tiled solid bit, a frame of two rectangles; a floor under them; bushes on layer 2.
  Pick("brk", "wls", "wls.brick");
  // Seen through the renderer: the painted cell shows the wall where the room showed before.
  Steps();
  const Point2 wall_px = At(-40, -8);
  const uint32_t before = run->h.ReadPixel(int(wall_px.x), int(wall_px.y)) & 0xFFFFFF;
  DragRoom(-60, -40, -20, 20);
  Steps();
  EXPECT_NE(run->h.ReadPixel(int(wall_px.x), int(wall_px.y)) & 0xFFFFFF, before);
  ASSERT_NE(M().GetMapBit(-3, -1, 4), nullptr);
  EXPECT_EQ(M().GetMapBit(-3, -1, 4)->bit->name, "wls.brick");
  DragRoom(20, -40, 60, 20);
  Pick("wls", "wls", "wls.flrwood");
  DragRoom(-60, 30, 60, 40);
  ClickEd("lr2");
  Pick("wls", "grf", "grf.bush");
  DragRoom(-10, 10, 10, 20);
  EXPECT_EQ(Ed().z, 1);
  int walls = 0, floor = 0, bushes = 0;
  R().field.Walk([&](const TileRef& t) {
    const std::string& n = t.GetBit()->name;
    int& count = n == "wls.brick" ? walls : n == "wls.flrwood" ? floor : bushes;
    ++count;
    EXPECT_EQ(t.z, n == "grf.bush" ? 1 : 4) << n;
  });
  EXPECT_GT(walls, 0);
  EXPECT_GT(floor, 0);
  EXPECT_GT(bushes, 0);

  // Units: three zombies and a box, one zombie taken out again.
  Key(51);
  Pick("basic", "bodys", "zombie");
  ClickRoom(-40, 0);
  ClickRoom(0, 0);
  ClickRoom(40, 0);
  ClickEd("bodys");
  ClickEd("boxes");
  ClickEd("lootbox");
  ClickRoom(0, -20);
  Key(82);  // remove
  DragRoom(-5, -5, 5, 5);
  ASSERT_EQ(R().units.size(), 3u);

  // Lights: one of each type, each in a colour of the table, in a room that shows its light map.
  R().light = 0x202830;
  Gui().Scale(0, true);
  Key(52);
  Key(81);  // add
  auto* panel = dynamic_cast<LightSection*>(Bar().keeper->GetChildAt(0).get());
  ASSERT_NE(panel, nullptr);
  for (int type = 0; type < 5; ++type) {
    ClickEd(LightSection::lights_bn()[size_t(type)]);
    panel = dynamic_cast<LightSection*>(Bar().keeper->GetChildAt(0).get());
    ColorPicker* table = nullptr;
    for (const auto& c : panel->Children())
      if ((table = dynamic_cast<ColorPicker*>(c.get()))) break;
    ASSERT_NE(table, nullptr);
    const Point2 cell = table->table->LocalToGlobal({2.5 * type + 0.5, 4.5});
    run->h.Click(cell.x, cell.y);
    ClickRoom(-50 + 25 * type, -30);
    ASSERT_EQ(R().lights.size(), size_t(type + 1));
    EXPECT_EQ(R().lights.back()->type, type);
    EXPECT_EQ(R().lights.back()->color, table->table->picture->GetPixel32(int(2.5 * type), 4) & 0xFFFFFF);
  }
  EXPECT_EQ(View().icons_light->NumChildren(), 5);

  // The third light: selected, moved, faded, stretched and turned.
  Key(69);  // set
  DragRoom(-3, -33, 3, -27);
  const LightPtr light = R().lights[2];
  ASSERT_EQ(Ed().ons, light);
  DisplayObject* mover = Find(Gui().ons.get(), "mover");
  ASSERT_NE(mover, nullptr);
  const Rect2 mb = mover->GetBounds();
  Drag(mb.x + mb.width / 2, mb.y + mb.height / 2, mb.x + mb.width / 2 + 20, mb.y + mb.height / 2 + 9);
  EXPECT_NEAR(light->x, 20 / zoom, 1e-9);
  Knob("alpha", 0.5);
  Knob("soft", 0.25);
  Knob("scalex", 1);
  EXPECT_DOUBLE_EQ(light->alpha, 0.5);
  EXPECT_DOUBLE_EQ(light->softness, 0.25);
  EXPECT_DOUBLE_EQ(light->scale_x, 5);
  Key(104);  // number pad 8: pointing up
  EXPECT_DOUBLE_EQ(light->rotation, 1.5 * M_PI);

  // A zombie: selected and scaled; a box turned with the number pad.
  Key(51);
  DragRoom(35, -5, 45, 5);
  const UnitPtr zombie = R().units[1];
  ASSERT_EQ(Ed().ons, zombie);
  Knob("scalexy", 0.5);
  EXPECT_DOUBLE_EQ(zombie->scale, 2.75);
  DragRoom(-5, -25, 5, -15);
  const UnitPtr box = R().units[2];
  ASSERT_EQ(Ed().ons, box);
  Key(98);
  EXPECT_DOUBLE_EQ(box->rotation, 0.5 * M_PI);

  // Saved with Ctrl+S and opened again from its file: the same map, object for object.
  Key(83, false, true);
  const std::string left = M().GetMap();
  Ed().OpenMap();
  EXPECT_EQ(M().GetMap(), left);
  ASSERT_EQ(R().lights.size(), 5u);
  EXPECT_DOUBLE_EQ(R().lights[2]->alpha, 0.5);
  EXPECT_DOUBLE_EQ(R().lights[2]->rotation, 1.5 * M_PI);
  ASSERT_EQ(R().units.size(), 3u);
  EXPECT_EQ(R().units[1]->x, zombie->x);
  EXPECT_DOUBLE_EQ(R().units[1]->scale, 2.75);
  EXPECT_DOUBLE_EQ(R().units[2]->rotation, 0.5 * M_PI);
  int tiles = 0;
  R().field.Walk([&](const TileRef&) { ++tiles; });
  EXPECT_EQ(tiles, walls + floor + bushes);
}
