/*
 * Drives the editor's selection overlay the way a player does: an object is selected, its handles
 * are found by name on the overlay, and real pointer events drag them. Results are read back from
 * the object, from what is drawn on screen and, after a save, from the map file parsed into a
 * fresh map. Distances pass through three scales: screen pixels, GUI units (Es() screen pixels
 * each) and room pixels (zoom screen pixels each). Pointer input takes effect only once the steps
 * after it have run.
 */
#include "map_editor/gui/PlaceAndSet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../EditorWorld.h"
#include "amap/Bit.h"
#include "amap/IFieldChild.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "menu/elements/butts/StrokeCircle.h"

namespace {
// The editor with a selection, its handles dragged through the window's pointer.
struct Handles : EditorWorld {
  // Zoom 3 equals Es() here, so one GUI unit covers one room pixel and three screen pixels; the
  // distances in the tests below are worked out for that.
  void SetUp() override {
    EditorWorld::SetUp();
    Gui().Scale(3);
    Gui().GoTo(0, 0);
  }
  // Needs a selected object. Fetch it again after each SetOns instead of keeping the reference,
  // since the selection's overlay may be another object by then.
  PlaceAndSet& Overlay() {
    auto* o = dynamic_cast<PlaceAndSet*>(Gui().ons.get());
    EXPECT_NE(o, nullptr);
    return *o;
  }
  DisplayObject* HandleOf(const std::string& name) { return Find(Gui().ons.get(), name); }
  // The bounds are taken without a target space, so the centre comes out in the coordinates the
  // pointer uses; it is floored to a whole pixel.
  Point2 Centre(DisplayObject* o) {
    const Rect2 b = o->GetBounds();
    return {std::floor(b.x + b.width / 2), std::floor(b.y + b.height / 2)};
  }
  // Drags a handle by a distance in screen pixels.
  void Pull(const std::string& handle, double dx, double dy) {
    DisplayObject* h = HandleOf(handle);
    // A failed ASSERT leaves only this helper; the calling test runs on with the object unchanged.
    ASSERT_NE(h, nullptr) << handle;
    const Point2 c = Centre(h);
    Drag(c.x, c.y, c.x + dx, c.y + dy);
  }
  // Drags a slider's knob to the value v (0 top, 1 bottom of its travel).
  void Slide(const std::string& slider, double v) {
    DisplayObject* knob = HandleOf(slider);
    ASSERT_NE(knob, nullptr) << slider;
    // The knob's y is its present place on the track in GUI units, so the pull is the remaining
    // way times Es(). That makes the result independent of where the knob stood before.
    Pull(slider, 0, (PlaceAndSet::TRAVEL * v - knob->y) * Es());
  }
  // Saves with Ctrl+S and parses the written file into a separate map, so the checks see what was
  // stored and not the editor's live objects.
  Map Saved() {
    Key(83, false, true);
    auto text = FileSystem::ReadBytes(UserMap("season_1", 1));
    Map m;
    EXPECT_TRUE(text && m.ReadMap(*text));
    m.SwitchRoom("main");
    return m;
  }
};

// Reads the ring's size from the x of the second point in its first drawing command; -1 stands for
// an overlay without a ring, as the trigger cases expect.
double Radius(const DisplayObject& overlay) {
  for (const auto& c : static_cast<const Sprite&>(overlay).Children())
    if (auto* ring = dynamic_cast<StrokeCircle*>(c.get())) return ring->Commands()[0].pts[1].x;
  return -1;
}
}  // namespace

TEST_F(Handles, TheRingTheColumnAndTheSlidersFollowTheObjectAndTheZoom) {
  ASSERT_EQ(Es(), 3);
  // Apart from the tile, these objects are only selected and never put into the room: the
  // overlay's layout depends on the object and the zoom alone.
  auto light = std::make_shared<Light>(Light::omni, 40, 20, 0);
  auto unit = std::make_shared<Unit>("lootbox", -30, 10, 0, 2);
  unit->width = 20;
  unit->height = 10;
  auto still = std::make_shared<Unit>("zombie", 0, 0, 0, 1);
  still->width = still->height = 4;
  M().SwitchMapBit(2, -1, 4, 0, 1, Bit::Find("wls.flrwood"));
  // The selection needs the placed tile itself, so it is fetched back from its cell. Cell (2, -1)
  // has its centre at room pixel (40, -8), where the overlay must stand.
  MapBitPtr tile = M().GetMapBit(2, -1, 4);
  auto trigger = std::make_shared<Trigger>("", MapRect{-50, -40, 30, 18});
  // Sizes are given at zoom 3 and shrink by zoom / 3. The ring is cut to a whole unit, the column
  // is not: for the light at 2.5, 8 / 3 x 2.5 = 6.67 gives radius 6 but column 9.67.
  struct Case {
    std::shared_ptr<OnS> o;
    double zoom;
    double radius;  // -1: no ring
    double column;  // the handle column's x
    std::vector<std::string> sliders;
    bool mover;
    double x, y;  // where the overlay stands (room pixels)
  } cases[] = {
      {light, 3, 8, 11, {"soft", "alpha", "scalex", "scaley", "rotation"}, true, 40, 20},
      {light, 2.5, 6, 8 / 3.0 * 2.5 + 3, {"soft", "alpha", "scalex", "scaley", "rotation"}, true, 40, 20},
      {unit, 3, 26, 29, {"scalexy", "rotation"}, true, -30, 10},
      {unit, 2.5, 21, 26 / 3.0 * 2.5 + 3, {"scalexy", "rotation"}, true, -30, 10},
      {still, 3, 8, 11, {"scalexy"}, true, 0, 0},
      {tile, 3, 11, 14, {"scalexy", "rotation"}, false, 2 * 16 + 8, -16 + 8},
      {trigger, 3, -1, 32, {}, true, -50, -40},
      {trigger, 2.5, -1, 30 / 3.0 * 2.5 + 2, {}, true, -50, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.o->on_type) + " at zoom " + std::to_string(c.zoom));
    Gui().Scale(c.zoom);
    Ed().SetOns(c.o);
    PlaceAndSet& p = Overlay();
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
    EXPECT_DOUBLE_EQ(Radius(p), c.radius);
    EXPECT_NEAR(p.keep->x, c.column, 1e-9);
    // Beside a ring the column starts 8 units above the object's centre; a trigger's overlay
    // stands at its top-left corner, so the column starts level with it.
    EXPECT_EQ(p.keep->y, c.radius < 0 ? 0 : -8);
    EXPECT_EQ(HandleOf("mover") != nullptr, c.mover);
    std::vector<std::string> shown;
    // Sliders must stand strictly left to right in the listed order; the mover shares their column
    // but is no slider.
    double last_x = -1;
    for (const auto& item : p.keep->Children()) {
      if (item->name == "mover") continue;
      shown.push_back(item->name.substr(0, item->name.size() - 7));  // "<name>_slider"
      EXPECT_GT(item->x, last_x);
      last_x = item->x;
    }
    EXPECT_EQ(shown, c.sliders);
    if (c.o == trigger) {
      DisplayObject* size = HandleOf("size");
      ASSERT_NE(size, nullptr);
      // The size handle sits on the trigger's lower right corner: at zoom 2.5 a 30 x 18 trigger
      // puts it at (25, 15).
      EXPECT_NEAR(size->x, 30 / 3.0 * c.zoom, 1e-9);
      EXPECT_NEAR(size->y, 18 / 3.0 * c.zoom, 1e-9);
    } else {
      EXPECT_EQ(HandleOf("size"), nullptr);
    }
    // Drawn where the object is: the ring's red on screen at the ring's right.
    if (c.radius > 0) {
      Steps();
      // The ring's rightmost point is turned into screen pixels; the mask leaves the alpha byte
      // out of the comparison.
      const Point2 at = p.LocalToGlobal({c.radius, 0});
      EXPECT_EQ(run->h.ReadPixel(int(at.x), int(at.y)) & 0xFFFFFF, 0xD21E1Eu);
    }
  }
}

TEST_F(Handles, DraggedHandlesChangeTheObjectsAndTheSavedMapHoldsTheChanges) {
  // A unit: moved by the mover, scaled to the bottom of its track, turned half way.
  auto unit = std::make_shared<Unit>("lootbox", 20, 10, 0, 1);
  R().units.push_back(unit);
  R().light = 0x303030;
  // A unit pushed straight into the room has no picture until a redraw. A zoom change of 0 redraws
  // and keeps zoom 3, which the drag below counts on.
  Gui().Scale(0, true);
  Rec().section = "units";
  Rec().cursor = "set";
  // Selects with a 12 pixel frame centred on the unit: room point minus the view's top-left, times
  // the zoom, 6 pixels to each side.
  Drag((20 - Ed().rec_pixels.x) * 3 - 6, (10 - Ed().rec_pixels.y) * 3 - 6, (20 - Ed().rec_pixels.x) * 3 + 6,
       (10 - Ed().rec_pixels.y) * 3 + 6);
  ASSERT_EQ(Ed().ons, unit);
  Pull("mover", 31, -14);
  EXPECT_EQ(unit->x, 30);  // 20 + 31 / 3 room pixels, to the whole pixel that the map file keeps
  EXPECT_EQ(unit->y, 5);   // 10 - 14 / 3
  auto* picture = dynamic_cast<DisplayObject*>(unit->visual.get());
  ASSERT_NE(picture, nullptr);
  EXPECT_DOUBLE_EQ(picture->x, unit->x) << "drawn again where it now is";
  // Scale runs linearly from 0.5 at the top to 5 at the bottom, so the middle gives 0.5 + 4.5 x
  // 0.5 = 2.75. That last value is the one the saved map must hold.
  Slide("scalexy", 1);
  EXPECT_DOUBLE_EQ(unit->scale, 5);
  EXPECT_DOUBLE_EQ(picture->scale_x, 5);
  // The whole track is one full turn, so half of it is pi.
  Slide("rotation", 0.5);
  EXPECT_DOUBLE_EQ(unit->rotation, M_PI);
  Slide("scalexy", 0);
  EXPECT_DOUBLE_EQ(unit->scale, 0.5);
  Slide("scalexy", 0.5);
  EXPECT_DOUBLE_EQ(unit->scale, 2.75);

  // A light: every slider, and the light map drawn again.
  auto light = std::make_shared<Light>(Light::spot_lg, -40, -20, 0, 0xFF0000);
  R().lights.push_back(light);
  Ed().SetOns(light);
  Slide("soft", 1);
  Slide("alpha", 0.25);
  Slide("scalex", 0.5);
  Slide("scaley", 1);
  Slide("rotation", 0.25);
  EXPECT_DOUBLE_EQ(light->softness, 1);
  EXPECT_DOUBLE_EQ(light->alpha, 0.25);
  EXPECT_DOUBLE_EQ(light->scale_x, 2.75);
  EXPECT_DOUBLE_EQ(light->scale_y, 5);
  EXPECT_DOUBLE_EQ(light->rotation, 0.5 * M_PI);
  // Still a single icon after five sliders: each redraw replaces the old one.
  ASSERT_EQ(View().icons_light->NumChildren(), 1);
  EXPECT_DOUBLE_EQ(View().icons_light->GetChildAt(0)->rotation, 0.5 * M_PI);
  Pull("mover", -10, 13);
  EXPECT_DOUBLE_EQ(light->x, -40 - 10 / 3.0);  // a light keeps the fraction, as its file does
  EXPECT_DOUBLE_EQ(light->y, -20 + 13 / 3.0);
  EXPECT_DOUBLE_EQ(View().icons_light->GetChildAt(0)->x, light->x);
  // The number pad turns the selection.
  Key(100);
  // A quarter turn on top of the slider's 0.5 pi; the saved light is checked against this sum.
  EXPECT_DOUBLE_EQ(light->rotation, M_PI);

  // A trigger: sized by its corner, never below a pixel a side.
  auto trigger = std::make_shared<Trigger>("on_touch=map win", MapRect{-60, 30, 20, 12});
  R().triggers.push_back(trigger);
  Ed().SetOns(trigger);
  // 15 and 6 screen pixels are 5 and 2 room pixels, so 20 x 12 becomes 25 x 14.
  Pull("size", 15, 6);
  EXPECT_EQ(trigger->width, 25);
  EXPECT_EQ(trigger->height, 14);
  EXPECT_NEAR(Overlay().keep->x, 25 / 3.0 * 3 + 2, 1e-9) << "the column follows the corner";
  Ed().SetOns(trigger);
  Pull("size", -200, -200);
  EXPECT_EQ(trigger->width, 1);
  EXPECT_EQ(trigger->height, 1);
  Ed().SetOns(trigger);
  // Starts from the 1 x 1 left by the pull before: 9 and 4 room pixels more give 10 x 5.
  Pull("size", 3 * 9, 3 * 4);
  EXPECT_EQ(trigger->width, 10);
  EXPECT_EQ(trigger->height, 5);
  Pull("mover", 7, -8);
  // -57.67 becomes -58, so the fraction is not simply cut off towards zero.
  EXPECT_EQ(trigger->x, -58);  // -60 + 7 / 3, to a whole pixel
  EXPECT_EQ(trigger->y, 27);   // 30 - 8 / 3

  // A placed tile: no mover; scaled and turned, and its neighbours' edges follow.
  BitPtr wall = Bit::Find("wls.brick");
  M().SwitchMapBit(4, 0, 4, 0, 1, wall);
  M().SwitchMapBit(5, 0, 4, 0, 1, wall);
  Gui().Scale(0, true);
  MapBitPtr tile = M().GetMapBit(4, 0, 4);
  // The right-hand tile must be joined first, or the edge of 0 after the turn would prove nothing.
  ASSERT_EQ(M().GetMapBit(5, 0, 4)->edge, 1);
  Ed().SetOns(tile);
  EXPECT_EQ(HandleOf("mover"), nullptr);
  Slide("rotation", 0.25);
  EXPECT_DOUBLE_EQ(tile->rotation, 0.5 * M_PI);
  EXPECT_EQ(M().GetMapBit(5, 0, 4)->edge, 0) << "a turned tile no longer joins its neighbour";
  Slide("scalexy", 0.5);
  EXPECT_DOUBLE_EQ(tile->scale, 2.75);

  Map saved = Saved();
  Room& r = *saved.room;
  ASSERT_EQ(r.units.size(), 1u);
  EXPECT_DOUBLE_EQ(r.units[0]->x, unit->x);
  EXPECT_DOUBLE_EQ(r.units[0]->y, unit->y);
  EXPECT_DOUBLE_EQ(r.units[0]->scale, 2.75);
  EXPECT_DOUBLE_EQ(r.units[0]->rotation, M_PI);
  ASSERT_EQ(r.lights.size(), 1u);
  // Compared with the live light, whose x of -43.33 has to come through the file with its
  // fraction.
  EXPECT_DOUBLE_EQ(r.lights[0]->x, light->x);
  EXPECT_DOUBLE_EQ(r.lights[0]->y, light->y);
  EXPECT_DOUBLE_EQ(r.lights[0]->softness, 1);
  EXPECT_DOUBLE_EQ(r.lights[0]->alpha, 0.25);
  EXPECT_DOUBLE_EQ(r.lights[0]->scale_x, 2.75);
  EXPECT_DOUBLE_EQ(r.lights[0]->scale_y, 5);
  EXPECT_DOUBLE_EQ(r.lights[0]->rotation, M_PI);
  ASSERT_EQ(r.triggers.size(), 1u);
  EXPECT_EQ(r.triggers[0]->x, -58);
  EXPECT_EQ(r.triggers[0]->y, 27);
  EXPECT_EQ(r.triggers[0]->width, 10);
  EXPECT_EQ(r.triggers[0]->height, 5);
  EXPECT_EQ(r.triggers[0]->on_touch, "map win");
  MapBitPtr back = saved.GetMapBit(4, 0, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_DOUBLE_EQ(back->scale, 2.75);
  EXPECT_DOUBLE_EQ(back->rotation, 0.5 * M_PI);
}

TEST_F(Handles, AReleaseAnywhereEndsTheDragAndTheOverlayStopsListeningOffTheStage) {
  auto light = std::make_shared<Light>(Light::omni, 0, 0, 0);
  R().lights.push_back(light);
  Ed().SetOns(light);
  DisplayObject* knob = HandleOf("alpha");
  ASSERT_NE(knob, nullptr);
  const Point2 c = Centre(knob);
  // Pressed on the knob, dragged up, let go over a button of the top row.
  ButtonEdF* open = EdButton("open");
  const Point2 over = Centre(open);
  // The pointer is moved onto the knob before the press, so that the press lands on it.
  run->h.PointerMove(c.x, c.y);
  run->h.PointerDown(c.x, c.y);
  Steps();
  // 48 screen pixels are 16 GUI units up the track.
  run->h.PointerMove(c.x, c.y - 48);
  Steps();
  EXPECT_DOUBLE_EQ(light->alpha, 0.5);
  EXPECT_EQ(Overlay().now_scroll, "alpha");
  run->h.PointerMove(over.x, over.y);
  run->h.PointerUp(over.x, over.y);
  Steps();
  EXPECT_EQ(Overlay().now_scroll, "");
  EXPECT_EQ(Overlay().target, nullptr);
  EXPECT_EQ(Rec().section, "bits") << "the release clicked nothing";
  // The button is up by now, so this move must leave alpha where the drag ended.
  run->h.PointerMove(c.x, c.y + 30);
  Steps();
  EXPECT_DOUBLE_EQ(light->alpha, 0);  // the knob went to the top of its track on the way
  // Off the stage the overlay hears no more moves.
  auto kept = Gui().ons;
  Ed().SetOns(nullptr);
  ASSERT_FALSE(kept->OnStage());
  // Differs from what the earlier drag left, so a stray change by the overlay would show.
  light->alpha = 0.7;
  run->h.PointerMove(c.x, c.y);
  run->h.PointerDown(c.x, c.y);
  run->h.PointerMove(c.x, c.y - 30);
  run->h.PointerUp(c.x, c.y - 30);
  Steps();
  EXPECT_DOUBLE_EQ(light->alpha, 0.7);
}
