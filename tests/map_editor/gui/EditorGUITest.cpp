#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "../EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "map_editor/gui/field/Grid.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "map_editor/gui/topsets/DefaultTools.h"
#include "map_editor/gui/topsets/LayersSection.h"
#include "map_editor/gui/topsets/MoveAndZoom.h"
#include "sys/Display.h"

namespace {
using EditorView = EditorWorld;

// The editor on a window of 1920 x 1080 (the stored window size on a larger screen).
struct WideEditor : EditorWorld {
  void Configure(HeadlessOptions& o) override {
    o.screen_width = 2560;
    o.screen_height = 1440;
    FileSystem::WriteAtomic(run->User() + "settings.dat",
                            R"({"language":"en","screen_width":1920,"screen_hight":1080,"screen_fullscreen":false})");
  }
};

// Zooms with the keys from the room's present zoom and checks the zoom and both view rectangles.
void CheckZoomTable(EditorWorld& w, double lowest, double highest) {
  const int sw = Sys::screen->width, sh = Sys::screen->hight;
  struct Step {
    int key;
    bool shift;
  } steps[] = {{189, true}, {189, true}, {187, false}, {107, false}, {187, true}, {187, true},
               {187, true}, {187, true}, {109, false}, {189, false}};
  w.Gui().Scale(lowest);
  double want = lowest;
  for (const Step& s : steps) {
    const double by = (s.key == 187 || s.key == 107 ? 1 : -1) * (s.shift ? 1 : 0.5);
    want = EditorGUI::LimitZoom(want + by, sh, false);
    w.Key(s.key, s.shift);
    Room& r = w.R();
    ASSERT_DOUBLE_EQ(r.scale, want) << s.key;
    EXPECT_GE(r.scale, lowest);
    EXPECT_LE(r.scale, highest);
    const Rect2& rp = w.Ed().rec_pixels;
    const Rect2& rm = w.Ed().rec_map;
    EXPECT_EQ(rp.width, std::ceil(sw / r.scale));
    EXPECT_EQ(rp.height, std::ceil(sh / r.scale));
    EXPECT_EQ(rm.width, std::ceil(sw / r.scale / 16));
    EXPECT_EQ(rm.height, std::ceil(sh / r.scale / 16));
    EXPECT_EQ(rm.x, std::floor(r.x - rm.width / 2));
    EXPECT_EQ(rp.x, rm.x * 16);
    EXPECT_DOUBLE_EQ(w.View().x, -rp.x * r.scale);
    EXPECT_DOUBLE_EQ(w.View().scale_x, r.scale);
    EXPECT_EQ(w.Gui().grid->step, int(16 * r.scale + 0.5));
  }
}

// A bit of the shipped catalogue without auto-tiling whose plain picture has an opaque pixel, with it.
struct Painted {
  BitPtr bit;
  int px = 0, py = 0;
  uint32_t argb = 0;
};
Painted PlainBit(bool solid) {
  for (const auto& [key, b] : Bit::Bits) {
    if (!b || b->edge_type != 0 || b->logic || b->solid != solid || b->skins > 0 || b->scale != 1) continue;
    auto it = Bit::BitsBitmaps.find(std::to_string(b->id) + "_15_0");
    if (it == Bit::BitsBitmaps.end()) continue;
    const Picture& p = *it->second;
    for (int y = 2; y < p.height - 2; ++y)
      for (int x = 2; x < p.width - 2; ++x)
        if ((p.GetPixel32(x, y) >> 24) == 0xFF) return {b, x, y, p.GetPixel32(x, y)};
  }
  return {};
}
}  // namespace

TEST_F(EditorView, ZoomKeysStayWithinTheLimitsOfThisScreenAndRebuildTheRectangles) {
  const int sh = Sys::screen->hight;
  ASSERT_EQ(sh, 756);
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(0.1, sh, false), 2.25);  // 2.3625, cut to a multiple of 0.25
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(99, sh, false), 4.5);    // 4.725
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(0.1, sh, true), 0.75);   // 0.7875: 60 tiles down
  CheckZoomTable(*this, 2.25, 4.5);
}

TEST_F(WideEditor, ZoomKeysStayWithinTheLimitsOfThisScreenAndRebuildTheRectangles) {
  const int sh = Sys::screen->hight;
  ASSERT_EQ(sh, 1080);
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(0.1, sh, false), 3.25);
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(99, sh, false), 6.75);
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(6.5 + 0.5, sh, false), 6.75);
  EXPECT_DOUBLE_EQ(EditorGUI::LimitZoom(0.1, sh, true), 1.0);
  CheckZoomTable(*this, 3.25, 6.75);
  // In developer mode the lower bound lets 60 tiles fill the screen's height.
  Sys::DEBUG = true;
  Gui().Scale(0.1);
  EXPECT_DOUBLE_EQ(R().scale, 1.0);
  EXPECT_EQ(Ed().rec_map.width, 120);
  EXPECT_EQ(Ed().rec_map.height, 68);
  Sys::DEBUG = false;
}

TEST_F(EditorView, PanningMovesTheCentreAndTheViewStartsOnATileBorder) {
  Key(68);           // D: 2 tiles right
  Key(83);           // S: 2 down
  Key(65, true);     // Shift+A: 10 left
  Key(38);           // up arrow: 2 up
  EXPECT_EQ(R().x, -8);
  EXPECT_EQ(R().y, 0);
  EXPECT_EQ(Rec().u_ser, "season_1.1");
  EXPECT_NE(Bar().info->GetText().find("main xy -8 0"), std::string::npos);
  EXPECT_EQ(Ed().rec_pixels.x, Ed().rec_map.x * 16);
  EXPECT_EQ(Ed().rec_map.x, std::floor(-8 - Ed().rec_map.width / 2));
  // Ctrl+Space: back to tile 0, 0 at the round's zoom (held to the editor's limits).
  Key(32, false, true);
  EXPECT_EQ(R().x, 0);
  EXPECT_DOUBLE_EQ(R().scale, EditorGUI::LimitZoom(Game::screen->game_scale, Sys::screen->hight, false));
}

TEST_F(EditorView, ARedrawDrawsExactlyTheTilesAndUnitsInsideTheView) {
  Painted plain = PlainBit(false);
  ASSERT_TRUE(plain.bit) << "the shipped bits hold a plain bit with an opaque pixel";
  Gui().Scale(99);  // the highest zoom: the smallest view
  const Rect2 rm = Ed().rec_map, rp = Ed().rec_pixels;
  const int x0 = int(rm.x), y0 = int(rm.y), x1 = x0 + int(rm.width) - 1, y1 = y0 + int(rm.height) - 1;
  // Inside: the four corner cells of the view; outside: the cells just beyond them.
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {x0 - 1, y0}, {x1 + 1, y0}, {x0, y0 - 1},
                      {x1, y1 + 1}})
    M().SwitchMapBit(x, y, 0, 0, 1, plain.bit);
  // A tile of each drawn layer in the middle cell, and one of layer 9, which the editor never draws.
  const int mx = x0 + 6, my = y0 + 6;
  for (int z : {1, 7, 9}) R().field.Place(mx, my, z, plain.bit, 0, 1, "", R().name);
  auto unit = [&](double x, double y) {
    auto u = std::make_shared<Unit>(Unit::Units.begin()->first, x, y, 0, 1);
    R().units.push_back(u);
    return u;
  };
  UnitPtr left = unit(rp.x, rp.y + 40), top = unit(rp.x + 40, rp.y), right = unit(rp.x + rp.width, rp.y + 40),
          bottom = unit(rp.x + 40, rp.y + rp.height), far = unit(rp.x - 300, rp.y);
  Gui().Scale(0, true);
  auto count = [&](int z) { return View().Layer(z)->NumChildren(); };
  EXPECT_EQ(count(0), 4);
  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(count(7), 1);
  EXPECT_EQ(count(5), 2);  // the units on the left and top edges
  EXPECT_TRUE(left->visual && top->visual);
  EXPECT_FALSE(right->visual || bottom->visual || far->visual);
  EXPECT_EQ(R().Tile(x0 - 1, y0, 0)->visual, nullptr);
  EXPECT_NE(R().Tile(x1, y1, 0)->visual, nullptr);
  EXPECT_EQ(View().Named(0, R().Tile(x1, y1, 0)->name).get(),
            dynamic_cast<DisplayObject*>(R().Tile(x1, y1, 0)->visual.get()));
  EXPECT_TRUE(R().field.Has(mx, my, 9));  // kept in the map, not drawn

  // The drawing pass shows the corner tile where the view puts it: its picture's pixel at the screen.
  Steps();
  const double zoom = R().scale;
  const double sx = (x1 * 16 + plain.bit->off_x + plain.px + 0.5 - rp.x) * zoom;
  const double sy = (y1 * 16 + plain.bit->off_y + plain.py + 0.5 - rp.y) * zoom;
  ASSERT_LT(sy, Sys::screen->hight);
  EXPECT_EQ(run->h.ReadPixel(int(sx), int(sy)), plain.argb);
  // One more pan, and the tiles that left the view are off the drawing.
  Key(68, true);
  EXPECT_EQ(count(0), 3);  // the right column stays, the one beyond it came in
  EXPECT_EQ(View().AtCell(0, x0, y0), nullptr);
  // A tile keeps its picture object, placed anew when it comes back into view.
  const std::shared_ptr<IFieldChild> kept = R().Tile(x1, y0, 0)->visual;
  Key(65, true);
  EXPECT_EQ(R().Tile(x1, y0, 0)->visual, kept);
  EXPECT_NE(View().AtCell(0, x0, y0), nullptr);
}

TEST_F(EditorView, TheInfoLineNamesTheMapRoomCentreVersionAndSaveTime) {
  std::tm when{};
  when.tm_year = 2025 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 5;
  when.tm_hour = 9;
  when.tm_min = 7;
  when.tm_isdst = -1;
  Ed().episode = 3;
  M().version = 7;
  Gui().GoTo(12, -4);
  EXPECT_EQ(TopBar::InfoLine(), "season_1: 3 main xy 12 -4 v.7");  // never saved: no save time
  M().saved_at = int(std::mktime(&when));
  EXPECT_EQ(TopBar::InfoLine(), "season_1: 3 main xy 12 -4 v.7 saved: 5.0.2025 9:7");
  Bar().ShakeInfoString();
  EXPECT_DOUBLE_EQ(Bar().info->Height(), 6);
  EXPECT_DOUBLE_EQ(Bar().info_string->y, Game::screen->editor_hight - 7);
}

TEST_F(EditorView, TheTopRowHoldsItsGroupsAndMarksTheSection) {
  const int ew = Game::screen->editor_width;
  struct Place {
    const char* name;
    double x;
  } places[] = {{"open", 1},     {"save", 18},     {"bits", 37},      {"units", 54},      {"lights", 71},
                {"triggers", 88}, {"settings", 107}, {"rooms", 124}, {"craftbot", ew - 51.0}, {"play", ew - 34.0},
                {"exit", ew - 17.0}};
  for (const Place& p : places) {
    ButtonEdF* b = EdButton(p.name);
    ASSERT_NE(b, nullptr) << p.name;
    EXPECT_DOUBLE_EQ(b->x, p.x) << p.name;
    EXPECT_DOUBLE_EQ(b->y, 1) << p.name;
    EXPECT_EQ(b->Enabled(), std::string(p.name) != "bits") << p.name;
  }
  EXPECT_EQ(EdButton("upload"), nullptr);
  EXPECT_EQ(EdButton("noicon"), nullptr);
  EXPECT_DOUBLE_EQ(Bar().top_keeper->Height(), 18);
  EXPECT_EQ(Bar().vertical_space, Game::screen->editor_hight - 19);
  EXPECT_EQ(TopBar::LeftGroup(true)[2], "|");
  EXPECT_EQ(TopBar::LeftGroup(true)[3], "upload");
  EXPECT_EQ(TopBar::RightGroup(true),
            (std::vector<std::string>{"noicon", "update", "click_and_play", "craftbot", "play", "exit"}));
  // In developer mode the plain editor shows "upload", but not the developer editor's three.
  Sys::DEBUG = true;
  Bar().ShakeTopButtons();
  EXPECT_NE(EdButton("upload"), nullptr);
  EXPECT_EQ(EdButton("update"), nullptr);
  Sys::DEBUG = false;

  // Sections by key and by button; the panel holder follows, a section without panel shows none.
  Key(51);
  EXPECT_EQ(Rec().section, "units");
  EXPECT_FALSE(EdButton("units")->Enabled());
  EXPECT_TRUE(EdButton("bits")->Enabled());
  EXPECT_EQ(Bar().keeper->NumChildren(), 0);  // the layer strip stands in the bits section only
  ClickEd("bits");
  ASSERT_EQ(Bar().keeper->NumChildren(), 1);
  EXPECT_DOUBLE_EQ(Bar().keeper->GetChildAt(0)->x, Bar().def_ends_x);
  Bar().SetSection("set_trigger");
  for (const char* n : {"bits", "units", "lights", "triggers", "settings", "rooms", "open"})
    EXPECT_TRUE(EdButton(n)->Enabled()) << n;
  // "click_and_play" arms the next click and leaves the bar as it is.
  Bar().SetSection("lights");
  Bar().OnClickTop("click_and_play");
  EXPECT_EQ(Rec().section, "click_and_play");
  EXPECT_EQ(Rec().cursor, "click_and_play");
  EXPECT_FALSE(EdButton("lights")->Enabled());
}

TEST_F(EditorView, ToolsAndLayersAreChosenOnTheirStrips) {
  EXPECT_DOUBLE_EQ(Bar().def_tools->x, 1);
  EXPECT_DOUBLE_EQ(Bar().def_tools->y, 19);
  EXPECT_DOUBLE_EQ(Bar().def_ends_x, 54);
  EXPECT_FALSE(EdButton("add")->Enabled());
  ClickEd("set");
  EXPECT_EQ(Rec().cursor, "set");
  EXPECT_FALSE(EdButton("set")->Enabled());
  EXPECT_TRUE(EdButton("add")->Enabled() && EdButton("remove")->Enabled());
  Key(82);  // R
  EXPECT_EQ(Rec().cursor, "remove");
  EXPECT_FALSE(EdButton("remove")->Enabled());
  EXPECT_FALSE(EdButton("lr3")->Enabled());  // z 4 after the room opened
  for (auto [name, z] : {std::pair{"lr1", 0}, {"lrT", 7}, {"lr2", 1}, {"lr3", 4}}) {
    if (z != 4 || Ed().z != 4) ClickEd(name);
    EXPECT_EQ(Ed().z, z) << name;
    EXPECT_FALSE(EdButton(name)->Enabled()) << name;
  }
  // Opening a map returns the tool to "add" and the layer to 4.
  ClickEd("lr1");
  Ed().OpenMap();
  EXPECT_EQ(Rec().cursor, "add");
  EXPECT_EQ(Ed().z, 4);
}

TEST_F(EditorView, TheVisionStripSwitchesLightsOutlinesAndUnitsAndFolds) {
  R().light = 0x303030;
  R().lights.push_back(std::make_shared<Light>(0, 40, 40, 0));
  R().triggers.push_back(std::make_shared<Trigger>("", MapRect{0, 0, 32, 32}));
  R().units.push_back(std::make_shared<Unit>(Unit::Units.begin()->first, 8, 8, 0, 1));
  Gui().GoTo(0, 0);
  ASSERT_TRUE(View().light_bitmap);
  EXPECT_EQ(View().icons_light->NumChildren(), 1);
  EXPECT_EQ(View().trig->NumChildren(), 1);
  ClickEd("lights_switch");
  EXPECT_EQ(Rec().light, 0);
  EXPECT_EQ(View().light_bitmap->alpha, 0);
  ClickEd("triggswitch");
  EXPECT_FALSE(Rec().triggers);
  EXPECT_EQ(View().trig->NumChildren(), 0);
  ClickEd("unitswitch");
  EXPECT_EQ(View().Layer(5)->alpha, 0);
  Key(68);  // the next redraw shows the units again, keeps the other two switches
  EXPECT_EQ(View().Layer(5)->alpha, 1);
  EXPECT_EQ(View().light_bitmap->alpha, 0);
  EXPECT_EQ(View().trig->NumChildren(), 0);
  ClickEd("hideswith");
  EXPECT_FALSE(Bar().show_vision);
  EXPECT_EQ(EdButton("lights_switch"), nullptr);
  ClickEd("hideswith");
  EXPECT_NE(EdButton("lights_switch"), nullptr);
  // The strip stands on the info line: its bottom one unit above it.
  Rect2 strip = Bar().visionstrip->GetBounds(&Bar());
  EXPECT_DOUBLE_EQ(strip.y + strip.height, Bar().info_string->y - 1);
}

TEST_F(EditorView, TheGridFallsOnTileBordersAndCtrlGShowsAndHidesIt) {
  const int step = Gui().grid->step;
  EXPECT_EQ(step, int(16 * R().scale + 0.5));
  const Picture& lines = *Gui().grid->lines->picture;
  EXPECT_EQ(lines.GetPixel32(step, 3), 0x1AFFFFFFu);
  EXPECT_EQ(lines.GetPixel32(3, step * 2), 0x1AFFFFFFu);
  EXPECT_EQ(lines.GetPixel32(step + 1, step + 1), 0u);
  EXPECT_EQ(Gui().grid->alpha, 1);
  Key(71, false, true);
  EXPECT_EQ(Gui().grid->alpha, 0);
  Key(71, false, true);
  EXPECT_EQ(Gui().grid->alpha, 1);
  EXPECT_EQ(R().y, 0);  // Ctrl+G is no pan
}

TEST_F(EditorView, ThePanPadIsShownForTouchInputAndPansByOneTile) {
  EXPECT_EQ(EdButton("zoom_in"), nullptr);
  Game::user->settings.touch_input = true;
  Ed().OpenMap();
  ASSERT_NE(EdButton("zoom_in"), nullptr);
  Rect2 strip = Bar().visionstrip->GetBounds(&Bar());
  Rect2 pad = Bar().pad->GetBounds(&Bar());
  EXPECT_DOUBLE_EQ(pad.y + pad.height, strip.y);
  ClickEd("d");
  ClickEd("s");
  ClickEd("s");
  EXPECT_EQ(R().x, 1);
  EXPECT_EQ(R().y, 2);
  const double z = R().scale;
  ClickEd("zoom_in");
  EXPECT_DOUBLE_EQ(R().scale, EditorGUI::LimitZoom(z + 0.5, Sys::screen->hight, false));
}

namespace {
struct CountingOverlay : SelectionOverlay {
  int shakes = 0;
  void Shake() override { ++shakes; }
};
}  // namespace

TEST_F(EditorView, TheSelectionOverlayFollowsTheViewAndKeepsItsGuiSize) {
  auto overlay = std::make_shared<CountingOverlay>();
  auto panel = std::make_shared<Sprite>();
  int made = 0;
  Ed().joints.overlay = [&] {
    ++made;
    return overlay;
  };
  Ed().joints.set_bar = [&] { return panel; };
  auto light = std::make_shared<Light>(Light::omni, 40, 40, 0);
  R().lights.push_back(light);
  Ed().SetOns(light);
  ASSERT_EQ(overlay->Parent(), Gui().keep_setter.get());
  EXPECT_EQ(panel->Parent(), Bar().setkeeper.get());
  auto check = [&] {
    const double zoom = R().scale;
    // A point of the holder in room pixels lands on the screen where the field draws that room pixel.
    Point2 p = Gui().keep_setter->LocalToGlobal({40, 40});
    EXPECT_NEAR(p.x, (40 - Ed().rec_pixels.x) * zoom, 1e-9);
    EXPECT_NEAR(p.y, (40 - Ed().rec_pixels.y) * zoom, 1e-9);
    EXPECT_DOUBLE_EQ(overlay->scale_x, Es() / zoom);  // its own units stay GUI units
  };
  check();
  Key(68);
  Key(187);
  check();
  EXPECT_EQ(made, 1);  // made once, rebuilt at every pan and zoom
  EXPECT_EQ(overlay->shakes, 3);
  // A room opening without a door tool drops the selection, its overlay and its panel; with one it stays.
  Rec().cursor = "door";
  Ed().OpenRoom("next");
  EXPECT_EQ(Ed().ons, light);
  Rec().cursor = "add";
  Ed().OpenRoom("main");
  EXPECT_EQ(Ed().ons, nullptr);
  EXPECT_EQ(Gui().keep_setter->NumChildren(), 0);
  EXPECT_EQ(Bar().setkeeper->NumChildren(), 0);
  EXPECT_EQ(Gui().ons, nullptr);
}
