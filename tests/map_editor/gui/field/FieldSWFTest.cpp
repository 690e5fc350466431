/*
 * Checks how the editor's field shows a room: lights, backgrounds, tiles, units and trigger
 * outlines. The tests change the room's data directly, which draws nothing by itself, then redraw
 * with Gui().Scale(0, true) or a drawing call for one object, and look at the display tree or at
 * screen pixels. Room objects point to their picture through visual, and a redraw may replace that
 * picture, so it is looked up after the drawing. Objects are chosen by their properties from the
 * loaded tables, not by fixed ids.
 */
#include "map_editor/gui/field/FieldSWF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "../../EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "map_editor/gui/field/backs/BckBBS.h"
#include "map_editor/gui/field/backs/BckBitmap.h"
#include "map_editor/gui/field/field_childs/PiecSfwUI.h"
#include "map_editor/gui/field/field_childs/TrigCase.h"
#include "map_editor/gui/field/field_childs/UManSklt.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "sys/Display.h"

namespace {
using EditorField = EditorWorld;

// Gives the first match in the table's order, or null; the callers assert on it before use.
BitPtr FindBit(const std::function<bool(const Bit&)>& want) {
  for (const auto& [k, b] : Bit::Bits)
    if (b && want(*b)) return b;
  return nullptr;
}
// Adds the first fitting unit to the room's list. It has no place in the view until the next
// redraw.
UnitPtr Place(Room& r, const std::function<bool(const Unit&)>& want, double x, double y) {
  for (const auto& [k, u] : Unit::Units)
    if (u && want(*u)) {
      auto placed = std::make_shared<Unit>(k, x, y, 0, 1);
      r.units.push_back(placed);
      return placed;
    }
  return nullptr;
}
// The screen pixel showing room pixel (rx, ry) of the current view.
struct ViewPoint {
  int x, y;
};
// rec_pixels is the part of the room in view, so its corner comes off before the zoom is applied.
// At zoom 2 with the view starting at x = 100, room x 110 lands on screen x 20.
ViewPoint OnScreen(EditorWorld& w, double rx, double ry) {
  const double z = w.R().scale;
  return {int((rx - w.Ed().rec_pixels.x) * z), int((ry - w.Ed().rec_pixels.y) * z)};
}
}  // namespace

TEST_F(EditorField, ALightMapAndIconsShowOnlyInARoomThatIsNotLitWhite) {
  R().lights.push_back(std::make_shared<Light>(Light::omni, 20, 20, 0.5));
  R().lights.push_back(std::make_shared<Light>(Light::omni, 100000, 0, 0));  // far off the view
  R().lights.push_back(std::make_shared<Light>(Light::ray_lt, 100000, 0, 0));  // rays wherever they are
  // The room's light has not been touched yet, so the three lights must leave no trace: no light
  // map, no layer content and no icons.
  Gui().Scale(0, true);
  EXPECT_EQ(View().light_bitmap, nullptr);
  EXPECT_EQ(View().light_layer->NumChildren(), 0);
  EXPECT_EQ(View().icons_light->NumChildren(), 0);
  R().light = 0x404040;
  Gui().Scale(0, true);
  ASSERT_NE(View().light_bitmap, nullptr);
  EXPECT_EQ(View().light_bitmap->blend, BlendMode::MULTIPLY);
  // Three lights, two icons: the distant omni light is left out, the ray light at the same distant
  // place is kept.
  ASSERT_EQ(View().icons_light->NumChildren(), 2);
  const DisplayObjectPtr icon = View().icons_light->GetChildAt(0);
  EXPECT_DOUBLE_EQ(icon->x, 20);
  EXPECT_DOUBLE_EQ(icon->rotation, 0.5);
  EXPECT_DOUBLE_EQ(View().light_bitmap->x, Ed().rec_pixels.x);
  EXPECT_EQ(View().light_bitmap->picture->width, int(Ed().rec_pixels.width));
  // The drawn field is darkened by the ambient colour far from the light.
  Steps();
  ViewPoint far = OnScreen(*this, Ed().rec_pixels.x + 300, Ed().rec_pixels.y + 150);
  const uint32_t got = run->h.ReadPixel(far.x, far.y);
  // Red as an example: 0x74 is 116, and 116 * 64 / 255 gives 29. Green gives 43.9, cut to 43 here,
  // which a rounding renderer would make 44; the tolerance of 1 covers that.
  for (int shift : {16, 8, 0}) {  // the plate 0x74AFD7 multiplied by 0x404040, to a unit of rounding
    const int want = ((0x74AFD7 >> shift) & 0xFF) * 0x40 / 255;
    EXPECT_NEAR(int((got >> shift) & 0xFF), want, 1) << shift;
  }
}

TEST_F(EditorField, BackgroundsDrawOverThePlateAndAMissingOneKeepsItsName) {
  struct Case {
    const char* name;
    bool drawn;
  } cases[] = {{"cavewall", true},
               {"$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk", true},
               {"none", false},
               {"sunrise_of_another_pack", false},
               {"../textures/backgrounds/cavewall", false}};
  for (const Case& c : cases) {
    R().background = c.name;
    Gui().Scale(0, true);
    EXPECT_EQ(bool(View().bck), c.drawn) << c.name;
    EXPECT_EQ(R().background, c.name);  // kept, so saving never drops it
    if (c.drawn) {
      auto back = std::dynamic_pointer_cast<DisplayObject>(View().bck);
      EXPECT_EQ(View().GetChildIndex(back.get()), 1) << c.name;  // over the plate, under the layers
      EXPECT_DOUBLE_EQ(back->x, Ed().rec_pixels.x);
    }
  }
  // The comma operator sets the name, redraws and then yields the new background, in this order.
  // The extra brackets keep the three steps one argument.
  auto* bbs = dynamic_cast<BckBBS*>((R().background = cases[1].name, Gui().Scale(0, true), View().bck.get()));
  ASSERT_NE(bbs, nullptr);
  // The sky, then enough copies of each strip to cover the view's width.
  const int copies = int(std::ceil(Ed().rec_pixels.width / 256));
  // One sky plus two strips, each repeated across the view. A view 600 pixels wide needs 3 copies
  // of 256, which makes 7 children.
  EXPECT_EQ(bbs->NumChildren(), 1 + 2 * copies);
  // The first copy behind the sky in the list stands 64 pixels above the lower edge of the view.
  EXPECT_DOUBLE_EQ(bbs->GetChildAt(1)->y, std::trunc(Ed().rec_pixels.height - 64));

  R().background = "sunrise_of_another_pack";
  Gui().Scale(0, true);
  Key(83, false, true);
  Map back;
  back.ReadMap(*FileSystem::ReadBytes(UserMap("season_1", 1)));
  EXPECT_EQ(back.room->background, "sunrise_of_another_pack");
  Steps();
  ViewPoint p = OnScreen(*this, Ed().rec_pixels.x + 200, Ed().rec_pixels.y + 100);
  // With no background to draw, the room's own stage colour shows through.
  EXPECT_EQ(run->h.ReadPixel(p.x, p.y), 0xFF000000u | R().stage_color);
}

TEST_F(EditorField, ATileReplacedInItsCellShowsOnlyTheNewPicture) {
  // Both tiles are without edges, so the automatic tiling has no reason to choose another picture
  // for them, and they must differ for the replacement to be visible.
  BitPtr a = FindBit([](const Bit& b) { return !b.solid && !b.logic && b.edge_type == 0; });
  BitPtr b = FindBit([&](const Bit& x) { return !x.solid && !x.logic && x.edge_type == 0 && &x != a.get(); });
  ASSERT_TRUE(a && b);
  M().SwitchMapBit(2, 3, 0, 0, 1, a);
  View().FullMbDrawer(R().Tile(2, 3, 0));
  M().SwitchMapBit(2, 3, 0, 0, 1, b);
  View().FullMbDrawer(R().Tile(2, 3, 0));
  SpritePtr layer = View().Layer(0);
  // Counts the children by name, since a lookup by name would return one of them and hide a
  // picture left behind.
  int shown = 0;
  for (const auto& c : layer->Children()) shown += c->name == "2_3_0";
  EXPECT_EQ(shown, 1);
  auto* v = dynamic_cast<VMapBit*>(View().Named(0, "2_3_0").get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->bit, b);
  // With false the picture is taken down and the tile's visual cleared, while the tile stays in
  // the room, as the next lines still read it.
  View().MapBitField(*R().Tile(2, 3, 0), false);
  EXPECT_EQ(layer->NumChildren(), 0);
  EXPECT_EQ(R().Tile(2, 3, 0)->visual, nullptr);
}

TEST_F(EditorField, AnAutoTiledTileThatIsScaledOrTurnedShowsItsPlainPicture) {
  BitPtr edged = FindBit([](const Bit& b) {
    // The test needs a tile with full edges whose plain picture, the one ending in "_15_0", has
    // been loaded.
    return b.edge_type == Bit::EDGES_FULL && !b.logic && Bit::BitsBitmaps.count(std::to_string(b.id) + "_15_0");
  });
  ASSERT_TRUE(edged);
  M().SwitchMapBit(3, 2, 4, 0, 2, edged);  // scale 2: the tiler leaves it without an edge code
  M().SwitchMapBit(6, 2, 4, 0.5, 1, edged);
  Gui().Scale(0, true);
  for (int x : {3, 6}) {
    MapBitPtr tile = R().Tile(x, 2, 4);
    // -1 means that no edge code was given. Both the scaled and the turned tile must then fall
    // back to the plain picture.
    ASSERT_EQ(tile->edge, -1);
    auto* v = dynamic_cast<VMapBit*>(tile->visual.get());
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->picture && v->picture->texture) << "drawn, not invisible";
    EXPECT_EQ(v->picture->texture->picture, Bit::BitsBitmaps[std::to_string(edged->id) + "_15_0"]);
  }
  // On screen: an opaque pixel of the plain picture, scaled twice about the tile's pivot.
  Steps();
  const Picture& pic = *Bit::BitsBitmaps[std::to_string(edged->id) + "_15_0"];
  int px = -1, py = -1;
  // Finds the first fully opaque pixel away from the border, where the scaling cannot mix in what
  // lies beside the picture. The test on px in both conditions ends both loops at the first hit.
  for (int y = 1; y < pic.height - 1 && px < 0; ++y)
    for (int x = 1; x < pic.width - 1 && px < 0; ++x)
      if ((pic.GetPixel32(x, y) >> 24) == 0xFF) px = x, py = y;
  ASSERT_GE(px, 0);
  // The pivot's place in the room: the cell's corner at 16 pixels a cell, plus the pivot and the
  // tile's offset. Scaling goes out from there, so a pixel one to the right of the pivot has its
  // middle 1.5 * 2 = 3 room pixels away.
  const double vx = 3 * 16 + edged->pivot_x + edged->off_x, vy = 2 * 16 + edged->pivot_y + edged->off_y;
  ViewPoint p = OnScreen(*this, vx + (px - edged->pivot_x + 0.5) * 2, vy + (py - edged->pivot_y + 0.5) * 2);
  EXPECT_EQ(run->h.ReadPixel(p.x, p.y), pic.GetPixel32(px, py));
}

TEST_F(EditorField, UnitsAreNamedByIdAndNameAndASkeletonRedrawKeepsOnePicture) {
  UnitPtr sk = Place(R(), [](const Unit& u) { return u.visual_type == UnitVisualType::SKELETON; }, 40, 40);
  ASSERT_NE(sk, nullptr);
  Gui().Scale(0, true);
  auto* v = dynamic_cast<UManSklt*>(sk->visual.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->name, std::to_string(sk->id) + sk->name);
  EXPECT_EQ(View().Named(5, v->name).get(), static_cast<DisplayObject*>(v));
  // Repeated frames must replace the picture instead of stacking new ones on top of it.
  for (int i = 0; i < 3; ++i) v->Frame();
  EXPECT_EQ(v->NumChildren(), 1);
  EXPECT_EQ(v->picture->texture->picture, Unit::Bitmaps[sk->name + "_0_stand_00"]);
  EXPECT_DOUBLE_EQ(v->x, 40);
  // The picture is shifted back by the pivot, so the object itself can stand exactly at the unit's
  // position.
  EXPECT_DOUBLE_EQ(v->picture->x, -sk->pivot_x);
  // A unit of four turned copies.
  auto four = std::make_shared<PiecSfwUI>(*sk, 4);
  ASSERT_EQ(four->NumChildren(), 4);
  // The third of the four copies is turned by half a circle, as two quarter turns give.
  EXPECT_DOUBLE_EQ(four->GetChildAt(2)->rotation, M_PI);
  View().UnitField(*sk, false);
  EXPECT_EQ(sk->visual, nullptr);
  EXPECT_EQ(View().Named(5, std::to_string(sk->id) + sk->name), nullptr);
}

TEST_F(EditorField, TheSelectedTriggerIsOutlinedWhiteAndTwiceAsWide) {
  auto a = std::make_shared<Trigger>("", MapRect{16, 16, 48, 32});
  auto b = std::make_shared<Trigger>("", MapRect{96, 16, 32, 32});
  R().triggers = {a, b};
  // Selected before the redraw, because the outlines take their colour and width when they are
  // drawn.
  Ed().SetOns(b);
  Gui().Scale(0, true);
  ASSERT_EQ(View().trig->NumChildren(), 2);
  auto* first = dynamic_cast<TrigCase*>(View().trig->GetChildAt(0).get());
  auto* second = dynamic_cast<TrigCase*>(View().trig->GetChildAt(1).get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->colour, 0xFFFFFFu);
  EXPECT_EQ(second->thickness, 2);
  EXPECT_EQ(first->thickness, 1);
  // The others take a new colour at every redraw.
  std::set<uint32_t> colours;
  // Five redraws have to give just two different colours, so a chance repeat does not fail the
  // test. The outline is fetched anew each time.
  for (int i = 0; i < 5; ++i) {
    Gui().Scale(0, true);
    colours.insert(static_cast<TrigCase*>(View().trig->GetChildAt(0).get())->colour);
  }
  EXPECT_GT(colours.size(), 1u);
}

TEST_F(EditorField, EveryPictureHasOneTextureHoweverOftenItIsDrawn) {
  // Skins are ruled out as well, so that all six tiles use the same picture and can be expected to
  // share a texture.
  BitPtr a = FindBit([](const Bit& b) { return !b.solid && !b.logic && b.edge_type == 0 && b.skins <= 0; });
  ASSERT_TRUE(a);
  for (int x = 0; x < 6; ++x) M().SwitchMapBit(x, 1, 1, 0, 1, a);
  Gui().Scale(0, true);
  const size_t textures = Ed().pictures.Size();
  auto texture_of = [&](int x) { return static_cast<VMapBit*>(R().Tile(x, 1, 1)->visual.get())->picture->texture; };
  const TexturePtr first = texture_of(0);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(texture_of(x), first);
  // D pans the view, which can bring a new drawing of the tiles. Neither another texture for the
  // tile nor a larger store may result from the key presses.
  Key(68);
  Key(65);
  EXPECT_EQ(texture_of(3), first);
  EXPECT_EQ(Ed().pictures.Size(), textures);
}
