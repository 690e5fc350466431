/*
 * Checks what a pointer gesture on the map field does in each section of the editor: tiles, units,
 * lights, triggers, door links, the start of a test round, and the disposal of a room. Most cases
 * follow one path: open a fresh room, fill its lists directly, redraw, set the selection, choose
 * section and tool, make the gesture, then compare the room's lists, the pictures drawn for them
 * and the selected object. The selection, the record and the chosen tool belong to the editor and
 * not to a room, so each case sets those it depends on. Expected coordinates rest on the fixed
 * zoom, which must be in force when a gesture is made.
 */
#include "map_editor/clicks/MapClick.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "map_editor/clicks/BitClick.h"
#include "map_editor/clicks/DisposeRoom.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "playerdata/RoundStarter.h"

namespace {
// The editor on a fixture room at zoom 4 (a room pixel is 4 screen pixels, so whole screen pixels give
// quarter room pixels), gestures going in through the window's pointer.
struct MapClicks : EditorWorld {
  // Gestures are computed from this constant and not from the room's own scale, so a room opened
  // by other means has to be set to this zoom before Gesture is used.
  static constexpr double kZoom = 4;
  // Counts up through a test, so that no case reopens a room which an earlier case filled.
  int rooms = 0;

  // A fresh room of its own for each case, shown at zoom 4 around tile 0, 0.
  void FreshRoom() {
    Ed().OpenRoom("fixture_" + std::to_string(rooms++));
    Gui().Scale(kZoom);
    Gui().GoTo(0, 0);
    // Checked at once because the zoom has limits; had they changed the value, every later gesture
    // would land on the wrong room point.
    ASSERT_DOUBLE_EQ(R().scale, kZoom);
  }
  // The view's corner is read at each call, so the result stays right after the view has moved.
  // With the corner at x -100, room x 20.25 becomes screen x 481.
  double Sx(double room_x) { return (room_x - Ed().rec_pixels.x) * kZoom; }
  double Sy(double room_y) { return (room_y - Ed().rec_pixels.y) * kZoom; }
  // A gesture between two room points (the same point: a click without drag).
  void Gesture(double x0, double y0, double x1, double y1) { Drag(Sx(x0), Sy(y0), Sx(x1), Sy(y1)); }
  // A gesture between the centres of two cells.
  void Cells(int x0, int y0, int x1, int y1) { Gesture(x0 * 16 + 8, y0 * 16 + 8, x1 * 16 + 8, y1 * 16 + 8); }
  void Use(const std::string& section, const std::string& tool) {
    Bar().SetSection(section);
    Bar().SetTool(tool);
  }
  // A missing name is reported with EXPECT because gtest's ASSERT macros can't be used in a
  // function that returns a value; the caller then gets null.
  static BitPtr B(const std::string& name) {
    BitPtr b = Bit::Find(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  // Goes straight to the map, past the click code, so the tile lands on exactly the layer given,
  // even where a click would choose another one.
  void Place(int x, int y, int z, const std::string& bit) { M().SwitchMapBit(x, y, z, 0, 1, B(bit)); }
  // The unit goes to the end of the list, and selection by rectangle follows list order, so the
  // order of these calls matters. The returned pointer keeps the unit alive after the room has
  // dropped it.
  UnitPtr AddUnit(const std::string& name, double x, double y) {
    auto u = std::make_shared<Unit>(name, x, y, 0, 1);
    R().units.push_back(u);
    return u;
  }
};

struct Tile {
  int x, y, z;
  const char* bit;  // "" : no tile there
};
struct Cell {
  int x, y;
};
}  // namespace

// The layer depends on the bit as well as on the choice: a solid bit painted with layer 0 chosen
// goes to 4, a logic bit goes to 7, and a bush stays on the chosen layer. Removing and selecting
// use the chosen layer as it is. The room starts with three tiles, so the drag from 2, 1 to 4, 2
// adds 3 times 2 and ends at nine.
TEST_F(MapClicks, BitClicksPlaceClearAndSelectTilesOnTheLayers) {
  struct Case {
    const char* what;
    const char* tool;
    int z;
    const char* bit;  // the editor record's choice
    Cell from, to;
    std::vector<Tile> after;
    int tiles;                      // tiles in the room afterwards
    // Left unset, this does not mean that nothing is selected: it picks the general rule about the
    // tile selected beforehand, checked at the end of the loop.
    std::optional<Tile> selected;   // set: the selected tile ({} none) when the case checks it
  } cases[] = {
      {"add: a click fills one cell", "add", 1, "grf.bush", {2, -1}, {2, -1}, {{2, -1, 1, "grf.bush"}}, 4, {}},
      {"add: a drag fills every cell it touched",
       "add",
       4,
       "wls.flrwood",
       {2, 1},
       {4, 2},
       {{2, 1, 4, "wls.flrwood"}, {3, 1, 4, "wls.flrwood"}, {4, 2, 4, "wls.flrwood"}, {2, 2, 4, "wls.flrwood"}},
       9,
       {}},
      {"add: a solid bit goes to layer 4 with layer 0 chosen", "add", 0, "wls.flrwood", {5, 5}, {5, 5},
       {{5, 5, 4, "wls.flrwood"}, {5, 5, 0, ""}}, 4, {}},
      {"add: a logic bit goes to layer 7", "add", 1, "lgc.waypoint", {5, 5}, {5, 5},
       {{5, 5, 7, "lgc.waypoint"}, {5, 5, 1, ""}}, 4, {}},
      {"add: the tile of that layer is replaced", "add", 4, "grf.bush", {0, 0}, {0, 0},
       {{0, 0, 4, "grf.bush"}, {0, 0, 0, "grf.bush"}}, 3, {}},
      {"remove with layer 0 chosen leaves the solid tile", "remove", 0, "grf.bush", {0, 0}, {0, 0},
       {{0, 0, 0, ""}, {0, 0, 4, "wls.flrwood"}}, 2, {}},
      {"remove: a drag clears its layer only", "remove", 4, "grf.bush", {-1, -1}, {0, 0},
       {{0, 0, 4, ""}, {0, 0, 0, "grf.bush"}, {3, 0, 0, "grf.bush"}}, 2, {}},
      {"add with no bit chosen changes nothing", "add", 0, "", {0, 0}, {3, 0},
       {{0, 0, 0, "grf.bush"}, {3, 0, 0, "grf.bush"}, {1, 0, 0, ""}}, 3, {}},
      {"add with a bit the catalogue lost changes nothing", "add", 0, "wls.gone", {0, 0}, {0, 0},
       {{0, 0, 0, "grf.bush"}}, 3, {}},
      {"set selects the tile of layer z at the top-left cell", "set", 0, "", {0, 0}, {3, 2},
       {{0, 0, 0, "grf.bush"}}, 3, Tile{0, 0, 0, "grf.bush"}},
      {"set on a cell empty in layer z clears the selection", "set", 4, "", {3, 0}, {3, 0}, {}, 3, Tile{0, 0, 0, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRoom();
    // Two tiles share cell 0, 0 on layers 4 and 0, so a gesture that touches the wrong layer shows
    // up in the result.
    Place(0, 0, 4, "wls.flrwood");
    Place(0, 0, 0, "grf.bush");
    Place(3, 0, 0, "grf.bush");
    // The tiles were put into the map directly; this redraws the field and leaves the zoom as it
    // was.
    Gui().Scale(0, true);
    // Each case starts with the solid tile selected, so it also shows whether the gesture keeps or
    // drops that selection.
    Ed().SetOns(M().GetMapBit(0, 0, 4));
    Use("bits", c.tool);
    Ed().z = c.z;
    Rec().bit = c.bit;
    Cells(c.from.x, c.from.y, c.to.x, c.to.y);
    // The total catches a change in a cell that the case does not list.
    EXPECT_EQ(R().TileCount(), size_t(c.tiles));
    for (const Tile& t : c.after) {
      MapBitPtr got = M().GetMapBit(t.x, t.y, t.z);
      if (!*t.bit) {
        EXPECT_EQ(got, nullptr) << t.x << " " << t.y << " " << t.z;
        EXPECT_EQ(View().AtCell(t.z, t.x, t.y), nullptr);
        continue;
      }
      ASSERT_NE(got, nullptr) << t.x << " " << t.y << " " << t.z;
      EXPECT_EQ(got->bit->name, t.bit);
      // Drawn at once: the cell's picture is the tile's visual.
      DisplayObjectPtr pic = View().AtCell(t.z, t.x, t.y);
      ASSERT_NE(pic, nullptr);
      // The picture and the tile's visual are held through different base types, so the picture is
      // cast across before the two addresses are compared.
      EXPECT_EQ(dynamic_cast<IFieldChild*>(pic.get()), got->visual.get());
    }
    if (c.selected) {
      if (*c.selected->bit)
        EXPECT_EQ(Ed().ons, M().GetMapBit(c.selected->x, c.selected->y, c.selected->z));
      else
        EXPECT_EQ(Ed().ons, nullptr);
    } else {
      // The selected tile stays selected while it is in the map; replaced or cleared, it is not.
      MapBitPtr was = std::static_pointer_cast<MapBit>(Ed().ons);
      MapBitPtr now = M().GetMapBit(0, 0, 4);
      // Both outcomes are allowed, but they have to agree with the map: a selection that is left
      // must be the very object at 0, 0 on layer 4, and a dropped one means that the floor tile is
      // no longer there.
      if (was) {
        EXPECT_EQ(now, was);
      } else {
        EXPECT_NE(now ? now->bit->name : "", "wls.flrwood");
      }
    }
  }
}

// A tile's edge code depends on its neighbours, so painting a block must also update tiles beside
// it, and the order of placing must not matter.
TEST_F(MapClicks, ThePaintedRectangleGetsTheEdgeCodesOfTilesPlacedOneByOne) {
  // An auto-tiled solid bit painted over an L of the same bit and a gap, beside the same tiles placed
  // through the map alone, row by row (the other order).
  BitPtr wall = B("wls.brick");
  // Without edge codes for this bit the comparison below would hold for any painting, so the test
  // stops here.
  ASSERT_EQ(wall->edge_type, Bit::EDGES_FULL);
  // Run on both maps, so they begin with the same four tiles, all outside the rectangle that is
  // painted.
  auto start = [&](Map& m) {
    m.SwitchMapBit(-1, 0, 4, 0, 1, wall);
    m.SwitchMapBit(-1, 1, 4, 0, 1, wall);
    m.SwitchMapBit(0, 3, 4, 0, 1, wall);
    m.SwitchMapBit(2, 4, 4, 0, 1, wall);
  };
  FreshRoom();
  start(M());
  Gui().Scale(0, true);
  Use("bits", "add");
  Ed().z = 0;
  Rec().bit = wall->name;
  Cells(0, 0, 3, 2);
  Map alone;
  start(alone);
  // The same twelve cells as the painted rectangle, 0 to 3 across and 0 to 2 down.
  for (int y = 0; y <= 2; ++y)
    for (int x = 0; x <= 3; ++x) alone.SwitchMapBit(x, y, 4, 0, 1, wall);
  // Equal totals rule out a stray tile outside the window that the loops below compare.
  ASSERT_EQ(R().TileCount(), alone.room->TileCount());
  int checked = 0;
  // The window reaches at least one cell beyond the outermost tiles on each side, so it also
  // covers cells that must stay empty.
  for (int x = -2; x <= 5; ++x)
    for (int y = -1; y <= 5; ++y) {
      MapBitPtr a = M().GetMapBit(x, y, 4), b = alone.GetMapBit(x, y, 4);
      ASSERT_EQ(a != nullptr, b != nullptr) << x << " " << y;
      if (!a) continue;
      EXPECT_EQ(a->edge, b->edge) << x << " " << y;
      // Every tile shows the picture of its code, neighbours whose code changed included.
      auto* v = dynamic_cast<VMapBit*>(a->visual.get());
      ASSERT_NE(v, nullptr) << x << " " << y;
      ASSERT_NE(v->picture, nullptr);
      ASSERT_NE(v->picture->texture, nullptr);
      // Pictures are stored under id, edge code and skin. Only code 15 has a picture for each
      // skin; the other codes are looked up with skin 0.
      auto want = Bit::BitsBitmaps.find(std::to_string(wall->id) + "_" + std::to_string(a->edge) + "_" +
                                        std::to_string(a->edge == 15 ? a->skin : 0));
      ASSERT_NE(want, Bit::BitsBitmaps.end()) << a->edge;
      EXPECT_EQ(v->picture->texture->picture, want->second) << x << " " << y;
      ++checked;
    }
  // Four starting tiles and twelve painted ones; the count proves that the loop did not skip its
  // checks.
  EXPECT_EQ(checked, 16);
  // Before the painting this tile touched only the one below it. The painted cell 0, 0 adds the
  // right side, though the tile itself lies outside the rectangle.
  EXPECT_EQ(M().GetMapBit(-1, 0, 4)->edge, 4 + 2);  // right and down: its new neighbour and the L
}

// A new unit goes to the gesture's centre, rounded with halves upward: from 10, 10 to 15, 16 the
// centre is 12.5, 13, which gives 13, 13. Selecting and removing need a rectangle with a size, so
// a click right on the unit at 0, 0 finds nothing. The right edge does not count: up to x 40, the
// unit at 40, 20 stays outside.
TEST_F(MapClicks, UnitClicksAddAtTheRoundedCentreSelectTheFirstInsideAndRemoveAllInside) {
  struct Case {
    const char* what;
    const char* tool;
    const char* unit;
    double x0, y0, x1, y1;  // the gesture in room pixels
    std::vector<std::pair<double, double>> at;  // every unit's position afterwards, in list order
    int selected;  // index of the selected unit, -1 none
  } cases[] = {
      {"add at a click, rounded to whole pixels", "add", "zombie", 20.25, -10.75, 20.25, -10.75,
       {{0, 0}, {10, 0}, {40, 20}, {20, -11}}, -1},
      {"add at a drawn rectangle's centre, halves upward", "add", "coins", 10, 10, 15, 16,
       {{0, 0}, {10, 0}, {40, 20}, {13, 13}}, -1},
      {"add with no unit chosen does nothing", "add", "", 10, 10, 15, 16, {{0, 0}, {10, 0}, {40, 20}}, -1},
      {"add with a unit the catalogue lost does nothing", "add", "gonezombie", 10, 10, 15, 16,
       {{0, 0}, {10, 0}, {40, 20}}, -1},
      {"set: a rectangle selects the first unit inside in list order", "set", "", -5, -5, 15, 5,
       {{0, 0}, {10, 0}, {40, 20}}, 0},
      {"set: the rectangle's right edge is outside", "set", "", 5, -5, 40, 25, {{0, 0}, {10, 0}, {40, 20}}, 1},
      {"set: a click without drag selects nothing", "set", "", 0, 0, 0, 0, {{0, 0}, {10, 0}, {40, 20}}, -1},
      {"remove: a rectangle over three units removes all three", "remove", "", -5, -5, 45, 25, {}, -1},
      {"remove: a click without drag removes nothing", "remove", "", 10, 0, 10, 0, {{0, 0}, {10, 0}, {40, 20}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRoom();
    // Kept in list order, so an index in the table names the same unit here, also after the room's
    // own list has been emptied.
    std::vector<UnitPtr> fixture = {AddUnit("zombie", 0, 0), AddUnit("susolder", 10, 0), AddUnit("lootbox", 40, 20)};
    Gui().Scale(0, true);
    // A selection outlives the change of room, so without this a case could start with a unit of
    // the case before.
    Ed().SetOns(nullptr);
    Use("units", c.tool);
    Rec().unit = c.unit;
    Gesture(c.x0, c.y0, c.x1, c.y1);
    ASSERT_EQ(R().units.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      EXPECT_EQ(R().units[i]->x, c.at[i].first) << i;
      EXPECT_EQ(R().units[i]->y, c.at[i].second) << i;
      EXPECT_NE(R().units[i]->visual, nullptr) << "drawn " << i;
    }
    // Three units are there from the start, so a longer list means that the gesture added one, and
    // it is the last.
    if (c.at.size() > 3) {
      const Unit& added = *R().units.back();
      EXPECT_EQ(added.name, c.unit);
      EXPECT_EQ(added.rotation, 0);
      EXPECT_EQ(added.scale, 1);
      EXPECT_EQ(added.hp, Unit::Find(c.unit)->hp);  // filled from its catalogue entry
      // A unit's picture is found by its id followed by its name, which keeps two units of the
      // same kind apart.
      EXPECT_NE(View().Named(5, std::to_string(added.id) + added.name), nullptr);
    }
    EXPECT_EQ(Ed().ons, c.selected < 0 ? nullptr : std::static_pointer_cast<OnS>(fixture[size_t(c.selected)]));
    if (c.at.empty()) {
      // The room no longer holds these units, but the fixture does, so they can still be asked
      // whether their pictures were let go.
      for (const UnitPtr& u : fixture) EXPECT_EQ(u->visual, nullptr) << "its picture is gone too";
    }
  }
}

TEST_F(MapClicks, LightClicksAddOfTheChosenTypeAndColourSelectAndRemove) {
  struct Case {
    const char* what;
    const char* tool;
    double x0, y0, x1, y1;
    size_t lights;
    int selected;
  } cases[] = {
      {"add at a click", "add", 20.25, -10.75, 20.25, -10.75, 3, -1},
      {"set: the first light inside", "set", -5, -5, 15, 5, 2, 0},
      {"set: a click without drag selects nothing", "set", 0, 0, 0, 0, 2, -1},
      {"remove: every light inside", "remove", -5, -5, 15, 5, 0, -1},
      {"remove: a click without drag removes nothing", "remove", 0, 0, 0, 0, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRoom();
    R().light = 0x202020;  // a room with a light map, so lights show
    std::vector<LightPtr> fixture = {std::make_shared<Light>(Light::omni, 0, 0, 0),
                                     std::make_shared<Light>(Light::rect_ff, 10, 0, 0)};
    R().lights = fixture;
    Gui().Scale(0, true);
    // Two icons before the gesture make the later count meaningful: 3 after adding, 0 after
    // removing.
    ASSERT_EQ(View().icons_light->NumChildren(), 2);
    Ed().SetOns(nullptr);
    // Type and colour come from the editor at the moment of the click. Both differ from those of
    // the two lights already there, so a copied or default value would be noticed.
    Ed().light_type = Light::spot_rg;
    Ed().light_color = 0xFF8800;
    Use("lights", c.tool);
    Gesture(c.x0, c.y0, c.x1, c.y1);
    ASSERT_EQ(R().lights.size(), c.lights);
    EXPECT_EQ(View().icons_light->NumChildren(), int(c.lights)) << "the light map is drawn again";
    if (c.lights == 3) {
      const Light& l = *R().lights.back();
      // The click at 20.25, -10.75 is rounded to whole pixels in the same way as for units.
      EXPECT_EQ(l.x, 20);
      EXPECT_EQ(l.y, -11);
      EXPECT_EQ(l.type, Light::spot_rg);
      EXPECT_EQ(l.color, 0xFF8800u);
      EXPECT_EQ(l.rotation, 0);
      EXPECT_EQ(l.alpha, 1);
      EXPECT_EQ(l.softness, 0);
      EXPECT_EQ(l.scale_x, 1);
      EXPECT_EQ(l.scale_y, 1);
    }
    EXPECT_EQ(Ed().ons, c.selected < 0 ? nullptr : std::static_pointer_cast<OnS>(fixture[size_t(c.selected)]));
  }
}

// Triggers have an area, so overlap decides here and not a point inside. Touching is no overlap: a
// rectangle from x 20 to 32 skips the trigger that ends at 20 and takes the one starting at 30.
// For a new trigger the corner is rounded and the size cut, with 1 as the least: 50.25, 10.5 to
// 70.75, 30 becomes 50, 11 with size 20 by 19.
TEST_F(MapClicks, TriggerClicksNeedADrawnRectangleAndSelectByOverlap) {
  struct Area {
    double x, y;
    int w, h;
  };
  struct Case {
    const char* what;
    const char* tool;
    double x0, y0, x1, y1;
    std::vector<Area> after;
    int selected;
  } cases[] = {
      {"add: a click without drag makes nothing", "add", 5, 5, 5, 5, {{0, 0, 20, 20}, {30, 0, 10, 10}}, -1},
      {"add: a drawn rectangle, on whole pixels as the map file keeps it", "add", 50.25, 10.5, 70.75, 30,
       {{0, 0, 20, 20}, {30, 0, 10, 10}, {50, 11, 20, 19}}, -1},
      {"add: a rectangle thinner than a pixel still gets a pixel", "add", 60, 30, 60.25, 40,
       {{0, 0, 20, 20}, {30, 0, 10, 10}, {60, 30, 1, 10}}, -1},
      {"set: the first trigger the rectangle overlaps", "set", 15, 5, 35, 8, {{0, 0, 20, 20}, {30, 0, 10, 10}}, 0},
      {"set: only an overlap counts", "set", 20, 5, 32, 8, {{0, 0, 20, 20}, {30, 0, 10, 10}}, 1},
      {"set: a click without drag selects nothing", "set", 5, 5, 5, 5, {{0, 0, 20, 20}, {30, 0, 10, 10}}, -1},
      {"remove: every trigger the rectangle overlaps", "remove", 15, 5, 35, 8, {}, -1},
      {"remove: a click without drag removes nothing", "remove", 5, 5, 5, 5, {{0, 0, 20, 20}, {30, 0, 10, 10}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRoom();
    std::vector<TriggerPtr> fixture = {std::make_shared<Trigger>("", MapRect{0, 0, 20, 20}),
                                       std::make_shared<Trigger>("", MapRect{30, 0, 10, 10})};
    R().triggers = fixture;
    // The outlines start switched off, so the check after the gesture shows that the click itself
    // turns them on, even one that makes or selects nothing.
    Rec().triggers = false;
    Gui().Scale(0, true);
    EXPECT_EQ(View().trig->NumChildren(), 0);
    Ed().SetOns(nullptr);
    Use("triggers", c.tool);
    Gesture(c.x0, c.y0, c.x1, c.y1);
    EXPECT_TRUE(Rec().triggers) << "the outlines are turned on";
    ASSERT_EQ(R().triggers.size(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      const Trigger& t = *R().triggers[i];
      EXPECT_EQ(t.x, c.after[i].x) << i;
      EXPECT_EQ(t.y, c.after[i].y) << i;
      EXPECT_EQ(t.width, c.after[i].w) << i;
      EXPECT_EQ(t.height, c.after[i].h) << i;
    }
    // An add that made no trigger is left out: for that case the test makes no demand on the
    // number of outlines.
    if (std::string(c.tool) != "add" || c.after.size() == 3) {
      EXPECT_EQ(View().trig->NumChildren(), int(c.after.size())) << "the outlines are drawn again";
    }
    EXPECT_EQ(Ed().ons, c.selected < 0 ? nullptr : std::static_pointer_cast<OnS>(fixture[size_t(c.selected)]));
  }
  // A trigger moved since it was made is selected where it stands now.
  FreshRoom();
  // Only the position is changed after the trigger is in the room. The first gesture lies inside
  // its old area and must miss; the second lies inside the new one.
  auto moved = std::make_shared<Trigger>("", MapRect{0, 0, 8, 8});
  R().triggers = {moved};
  moved->x = 60;
  moved->y = -20;
  Use("triggers", "set");
  Gesture(1, 1, 6, 6);
  EXPECT_EQ(Ed().ons, nullptr);
  Gesture(61, -19, 63, -17);
  EXPECT_EQ(Ed().ons, moved);
}

TEST_F(MapClicks, DoorToolsLinkTheSelectedTriggerToTheClickedPointOfAnotherRoom) {
  // The flow: a trigger selected in the start room, a door tool armed (the script panel's buttons do
  // this), the target room opened from the rooms section, which keeps the selection, then a field click.
  struct Case {
    const char* what;
    const char* tool;
    double x0, y0, x1, y1;  // the gesture in the target room
    const char* action;     // the door's action afterwards
    bool back;              // a trigger that leads back was made
    // For a click this is the first door's 16 by 12 set around the point: 40.25 - 8 is 32.25 and
    // 12.5 - 6 is 6.5, rounded to 32 and 7.
    MapRect back_area;
  } cases[] = {
      {"door: a click marks the arrival point", "door", 40.25, 12.5, 40.25, 12.5, "map goto hall_0 40.3 12.5", false,
       {}},
      {"door2way: a drawn rectangle is the way back", "door2way", 10, 10, 30, 20, "map goto hall_1 20 15", true,
       {10, 10, 20, 10}},
      {"door2way: a click gives the way back the first door's size", "door2way", 40.25, 12.5, 40.25, 12.5,
       "map goto hall_2 40.3 12.5", true, {32, 7, 16, 12}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ed().OpenRoom("main");
    auto door = std::make_shared<Trigger>("on_touch=map win", MapRect{100, 40, 16, 12});
    // Replaces the whole list, so main holds just this case's door and none from the case before.
    R().triggers = {door};
    Ed().SetOns(door);
    Bar().SetTool(c.tool);
    // The name of the room that the way back leads to; it has to be noted while that room is still
    // the open one.
    if (std::string(c.tool) == "door2way") Ed().flush["door2way"] = "main";
    Bar().SetSection("rooms");
    const std::string hall = "hall_" + std::to_string(n++);
    Ed().OpenRoom(hall);
    // The link is written into the selected trigger, so the rest of the case depends on the
    // selection surviving the change of room.
    ASSERT_EQ(Ed().ons, door);
    // The hall is new and opens at a zoom of its own, while the gesture is computed for the fixed
    // one.
    Gui().Scale(kZoom);
    Gesture(c.x0, c.y0, c.x1, c.y1);
    // The arrival point is kept to a tenth of a pixel, so 40.25 is written as 40.3; for a drawn
    // rectangle it is the centre, 20 15 for 10, 10 to 30, 20.
    EXPECT_EQ(door->on_action, c.action);
    // Linking writes the action only; the script the trigger had for touch stays.
    EXPECT_EQ(door->on_touch, "map win");
    EXPECT_EQ(Ed().ons, door);
    EXPECT_EQ(Rec().section, "set_trigger");
    // The door tool is used up by one link, so the next click does not link again.
    EXPECT_EQ(Rec().cursor, "add");
    EXPECT_EQ(Bar().keeper->NumChildren(), 0);
    ASSERT_EQ(R().triggers.size(), c.back ? 1u : 0u);
    if (!c.back) continue;
    const Trigger& back = *R().triggers[0];
    // 100 plus half of 16, and 40 plus half of 12.
    EXPECT_EQ(back.on_action, "map goto main 108 46");  // the first door's centre
    EXPECT_DOUBLE_EQ(back.x, c.back_area.x);
    EXPECT_DOUBLE_EQ(back.y, c.back_area.y);
    EXPECT_EQ(back.width, c.back_area.width);
    EXPECT_EQ(back.height, c.back_area.height);
    EXPECT_EQ(View().trig->NumChildren(), 1) << "the outlines are drawn again";
    // The way back can be selected again, so it can be removed.
    Use("triggers", "set");
    Gesture(back.x + 1, back.y + 1, back.x + 3, back.y + 3);
    EXPECT_EQ(Ed().ons, R().triggers[0]);
  }
  // Without a selected trigger, or with another tool, a click in the rooms section changes nothing.
  Ed().OpenRoom("main");
  auto door = std::make_shared<Trigger>("", MapRect{0, 0, 8, 8});
  R().triggers = {door};
  Use("rooms", "door");
  Gui().Scale(kZoom);
  Gesture(4, 4, 4, 4);
  EXPECT_EQ(door->on_action, "");
  Ed().SetOns(door);
  // Now a trigger is selected but the tool is no door tool: the click must link nothing, and the
  // section stays at rooms where a link would have switched it to set_trigger.
  Use("rooms", "add");
  Gesture(4, 4, 4, 4);
  EXPECT_EQ(door->on_action, "");
  EXPECT_EQ(Rec().section, "rooms");
}

TEST_F(MapClicks, ClickAndPlayStartsATestRoundAtTheClickedPointCutToWholePixels) {
  FreshRoom();
  Ground();
  // Copied as a string because starting the round closes the editor, and its room goes with it.
  const std::string room = R().name;
  Bar().OnClickTop("click_and_play");
  // The point is first rounded to a tenth and then cut, so 120.75 becomes 120.8 and then 120;
  // plain rounding would give 121.
  Gesture(120.75, 64.25, 120.75, 64.25);  // the point 120.8, 64.3
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr; }));
  const RoundStarter& s = *Game::g->roundStarter;
  // The button play gives type 30; a start at a clicked point has a type of its own.
  EXPECT_EQ(s.round_type, 31);
  EXPECT_EQ(s.room, room);
  EXPECT_TRUE(s.force_place_point);
  EXPECT_EQ(s.x, 120);
  EXPECT_EQ(s.y, 64);
  EXPECT_TRUE(FileSystem::Exists(UserMap("season_1", 1))) << "saved first";
}

TEST_F(MapClicks, DisposingARoomOpensMainAtItsOriginAndDisposingMainLeavesAnEmptyOne) {
  Ed().OpenRoom("main");
  // Main is left away from its origin, so the zeros expected later prove that the view was reset
  // and not just kept.
  R().x = 12;
  R().y = -3;
  R().units.push_back(std::make_shared<Unit>("zombie", 4, 4, 0, 1));
  Ed().OpenRoom("hall");
  Gui().GoTo(5, 5);
  // Takes no argument: it disposes of whichever room is open, here hall.
  DisposeRoom();
  EXPECT_TRUE(run->Has("[Game.ED.DisposeRoom] Dispose room hall in editor"));
  EXPECT_EQ(M().rooms.count("hall"), 0u);
  EXPECT_EQ(R().name, "main");
  EXPECT_EQ(M().last_room, "main");
  EXPECT_EQ(R().x, 0);
  EXPECT_EQ(R().y, 0);
  EXPECT_DOUBLE_EQ(R().scale, EditorGUI::LimitZoom(1, Sys::screen->hight, false));
  // Main was only opened again, not made anew, so the zombie put in before is still there.
  EXPECT_EQ(R().units.size(), 1u);
  // Now main itself is the open room. It is replaced by an empty one of the same name, so the map
  // keeps a room to show.
  DisposeRoom();
  ASSERT_EQ(M().rooms.size(), 1u);
  EXPECT_EQ(R().name, "main");
  EXPECT_TRUE(R().units.empty());
  // The editor must show the very room that the map now holds, not the one just disposed of.
  EXPECT_EQ(M().rooms.at("main").get(), &R());
}
