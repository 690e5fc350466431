#include "hard_inputs/editor/EditorKB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../map_editor/EditorWorld.h"
#include "amap/Light.h"
#include "amap/Trigger.h"
#include "map_editor/gui/field/Grid.h"
#include "menu/elements/MySmartInput.h"
#include "sys/HardInput.h"

namespace {
using EditorKeys = EditorWorld;
}  // namespace

TEST_F(EditorKeys, FixedKeysPanZoomAndChooseWithAndWithoutModifiers) {
  struct Case {
    int key;
    bool shift, ctrl, alt;
    int dx, dy;      // the centre's move in tiles
    bool saves;
  } cases[] = {
      {83, false, false, false, 0, 2, false},   // S pans down
      {83, false, true, false, 0, 0, true},     // Ctrl+S saves, no pan
      {83, false, true, true, 0, 2, false},     // Ctrl+Alt+S is a plain S
      {83, false, false, true, 0, 0, false},    // Alt+S: dropped
      {68, true, false, false, 10, 0, false},   // Shift+D: 10 right
      {37, false, false, false, -2, 0, false},  // left arrow
      {38, true, false, false, 0, -10, false},  // Shift+up
      {87, false, false, false, 0, -2, false},  // W
      {27, false, false, false, 0, 0, false},   // Escape is no way out of the editor
      {8, false, false, false, 0, 0, false},    // nor Backspace
  };
  for (const Case& c : cases) {
    const int x = R().x, y = R().y, version = M().version;
    Key(c.key, c.shift, c.ctrl, c.alt);
    EXPECT_EQ(R().x - x, c.dx) << c.key;
    EXPECT_EQ(R().y - y, c.dy) << c.key;
    EXPECT_EQ(M().version - version, c.saves ? 1 : 0) << c.key;
    ASSERT_NE(Game::editor, nullptr) << c.key;
  }
  // Sections 1 to 6 and the tools Q, E, R.
  const char* sections[] = {"open", "bits", "units", "lights", "triggers", "settings"};
  for (int i = 0; i < 6; ++i) {
    Key(49 + i);
    EXPECT_EQ(Rec().section, sections[i]);
  }
  for (auto [key, tool] : {std::pair{69, "set"}, {82, "remove"}, {81, "add"}}) {
    Key(key);
    EXPECT_EQ(Rec().cursor, tool);
  }
  // Zoom: 0.5 a step, 1 with Shift, the number pad's + and - too; held to the limits.
  const int sh = Sys::screen->hight;
  Gui().Scale(0.1);
  Key(187);
  EXPECT_DOUBLE_EQ(R().scale, EditorGUI::LimitZoom(2.25 + 0.5, sh, false));
  Key(107, true);
  EXPECT_DOUBLE_EQ(R().scale, 3.75);
  Key(187, true);
  EXPECT_DOUBLE_EQ(R().scale, 4.5);  // 4.75 is beyond the upper limit
  Key(109);
  Key(189, true);
  EXPECT_DOUBLE_EQ(R().scale, 3.0);
}

TEST_F(EditorKeys, TheNumberPadTurnsTheSelectedObjectAndRedrawsIt) {
  Key(100);  // nothing selected: nothing to turn
  EXPECT_EQ(Ed().ons, nullptr);
  R().light = 0x202020;
  auto light = std::make_shared<Light>(Light::spot_rg, 60, 40, 0);
  R().lights.push_back(light);
  Gui().GoTo(0, 0);
  Ed().SetOns(light);
  const Picture before = *View().light_bitmap->picture;
  Key(100);
  EXPECT_DOUBLE_EQ(light->rotation, M_PI);
  EXPECT_NE(View().light_bitmap->picture->pixels, before.pixels);  // the light map was drawn again
  struct Turn {
    int key;
    double rotation;
  } turns[] = {{98, 0.5 * M_PI}, {104, 1.5 * M_PI}, {102, 0}, {101, 0}};  // 101 (pad 5) turns nothing
  for (const Turn& t : turns) {
    Key(t.key);
    EXPECT_DOUBLE_EQ(light->rotation, t.rotation) << t.key;
  }
  auto trigger = std::make_shared<Trigger>("", MapRect{0, 0, 40, 40});
  R().triggers.push_back(trigger);
  Ed().SetOns(trigger);
  Key(98);
  EXPECT_DOUBLE_EQ(trigger->rotation, 0.5 * M_PI);  // whatever the kind
  EXPECT_EQ(View().trig->NumChildren(), 1);
}

TEST_F(EditorKeys, KeysTypedIntoATextFieldStayThere) {
  auto field = std::make_shared<MySmartInput>(60, 12);
  field->x = 200;
  field->y = 30;
  Gui().AddChild(field);
  ClickOn(field.get());
  ASSERT_TRUE(field->HasFocus());
  run->h.TypeText("sw");
  Key(83);
  Key(50);
  Key(83, false, true);
  EXPECT_EQ(field->Text(), "sw");
  EXPECT_EQ(R().y, 0);
  EXPECT_EQ(Rec().section, "bits");
  EXPECT_EQ(M().version, 0);
  // Once the field leaves the stage the keys are the editor's again.
  field->RemoveFromParent();
  Key(83);
  EXPECT_EQ(R().y, 2);
  EXPECT_TRUE(Sys::hardInput->infocus());
}
