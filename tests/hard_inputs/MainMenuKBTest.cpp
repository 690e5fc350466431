/*
 * Drives the main menu headless with keyboard and gamepad input and checks that the on-screen
 * cursor moves, presses buttons and goes back. Some tests send keys and pad events through the
 * headless window and step frames; others call the installed input object directly to test one
 * binding at a time. Steer closes the loop between the two halves: it holds a direction, watches
 * the cursor's static position and lets go over the target. Bindings are read from and written to
 * the shared user record, so a test sets them before it sends the input that relies on them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../menu/MenuWorld.h"
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "menu/Page.h"
#include "playerdata/User.h"

namespace {
struct MenuKeys : MenuWorld {
  // Looked up again on each call because tests replace the installed object. The result is null
  // when the current object is of another kind.
  MainMenuKB* Kb() { return dynamic_cast<MainMenuKB*>(Sys::hardInput->Current()); }
  // The cursor's point on the stage.
  Point2 CursorAt() const { return {FakeMouse::X * Game::screen->menu_scale, FakeMouse::Y * Game::screen->menu_scale}; }
  // Holds a direction through `hold` until the cursor lies inside the object's bounds on that axis.
  void Steer(DisplayObject* target, const std::function<void(int dir, bool down)>& hold) {
    // A fatal assertion here leaves only Steer, not the calling test, whose later lines still run.
    ASSERT_NE(target, nullptr);
    Rect2 b = target->GetBounds();
    // Horizontal first, then vertical. The second hold is purely vertical, so it keeps the column
    // already reached.
    for (int axis = 0; axis < 2; ++axis) {
      auto inside = [&] {
        Point2 c = CursorAt();
        return axis == 0 ? (c.x > b.x + 2 && c.x < b.x + b.width - 2) : (c.y > b.y + 2 && c.y < b.y + b.height - 2);
      };
      double centre = axis == 0 ? b.x + b.width / 2 : b.y + b.height / 2;
      double at = axis == 0 ? CursorAt().x : CursorAt().y;
      // Directions are coded 1 left, 2 down, 4 right, 8 up. For a button at x 100, 80 wide, the
      // centre is 140; a cursor at 300 gives 1, held until its x drops below 178.
      int dir = axis == 0 ? (centre < at ? 1 : 4) : (centre < at ? 8 : 2);
      if (inside() && FakeMouse::Cursor()) continue;  // a cursor that has not moved is not shown yet
      hold(dir, true);
      Steps(1);
      // The cap of 600 steps turns a cursor that never arrives into a failed assertion instead of
      // an endless loop.
      for (int i = 0; i < 600 && !inside(); ++i) Steps(1);
      hold(dir, false);
      Steps(1);
      // Checked a step after the release, so overshooting the button fails too.
      ASSERT_TRUE(inside()) << "axis " << axis;
    }
  }
  // Returns the id by which PadAxis and PadButton address this pad.
  int PadUp() {
    int pad = run->h.PadAdded(4, 8);
    Sys::hardInput->SetAllControllers(true);
    return pad;
  }
};

int KeyOf(int dir) {
  // Reads the binding at the time of the call, so a rebound key is followed. Any code other than
  // 1, 2 or 4 yields the up key.
  const KCControls& k = Game::user->keyboard;
  return int(dir == 1 ? k.left : dir == 2 ? k.down : dir == 4 ? k.right : k.up);
}
}  // namespace

TEST_F(MenuKeys, InstalledWithTheMenuAndTurnsTheCursorOnAndOff) {
  ASSERT_NE(Kb(), nullptr);
  EXPECT_EQ(Kb()->Name(), "Unit GUI control");
  EXPECT_TRUE(run->Has("[HardInput] Setting Unit GUI control as main hard input controller"));
  EXPECT_TRUE(FakeMouse::Running());
  Sys::hardInput->SetInputObject(std::make_shared<HardBoard>());
  EXPECT_FALSE(FakeMouse::Running());
}

TEST_F(MenuKeys, AMenuObjectThatReplacesTheMenusOwnKeepsTheCursorMovingAndShown) {
  // Leaving the controls page installs a new menu object over the menu's own, whose letting go used to
  // turn the cursor off for good: keys then did nothing in the menu.
  Go(Page::SETTING_CONTROL);
  run->h.KeyPress(27);
  ASSERT_NE(Menu().now, Page::SETTING_CONTROL);
  ASSERT_NE(Kb(), nullptr);
  EXPECT_TRUE(FakeMouse::Running());
  const double x = FakeMouse::X;
  run->h.KeyDown(KeyOf(4));
  Steps(20);
  run->h.KeyUp(KeyOf(4));
  Steps(1);
  EXPECT_GT(FakeMouse::X, x + 10);
  ASSERT_NE(FakeMouse::Cursor(), nullptr);
  EXPECT_TRUE(FakeMouse::Cursor()->OnStage());
  // And the one that replaces it directly, as a name field that is done installs it.
  Sys::hardInput->SetInputObject(std::make_shared<MainMenuKB>());
  EXPECT_TRUE(FakeMouse::Running());
}

TEST_F(MenuKeys, KeysSteerTheCursorOntoAButtonAndPressIt) {
  Go(Page::INFO);
  Steer(Find("credits"), [&](int dir, bool down) { down ? run->h.KeyDown(KeyOf(dir)) : run->h.KeyUp(KeyOf(dir)); });
  run->h.KeyPress(int(Game::user->keyboard.e));
  EXPECT_EQ(Menu().now, Page::CREDITS);
  // Back (Escape through the hub) returns to the info page; fire presses too.
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::INFO);
  Steer(Find("wiki"), [&](int dir, bool down) { down ? run->h.KeyDown(KeyOf(dir)) : run->h.KeyUp(KeyOf(dir)); });
  Steps(12);  // past the click cool-down
  run->h.KeyPress(int(Game::user->keyboard.fire));
  EXPECT_EQ(Menu().now, Page::WIKI);
}

TEST_F(MenuKeys, PadSteersTheCursorOntoAButtonAndPressesIt) {
  int pad = PadUp();
  PadControls& p = Game::user->pad;
  // M is the negative and P the positive half of an axis: the steering lambda below turns
  // direction 8 into -1 on axis 1, which must match "axis_1M".
  p.up = "axis_1M";
  p.down = "axis_1P";
  p.left = "axis_0M";
  p.right = "axis_0P";
  p.jump = "button_0";
  p.back = "button_1";
  Go(Page::INFO);
  Steer(Find("wiki"), [&](int dir, bool down) {
    int axis = (dir == 1 || dir == 4) ? 0 : 1;
    double v = (dir == 1 || dir == 8) ? -1 : 1;
    run->h.PadAxis(pad, axis, down ? v : 0);
    Steps(1);
  });
  run->h.PadButton(pad, 0, true);
  Steps(1);
  run->h.PadButton(pad, 0, false);
  Steps(1);
  EXPECT_EQ(Menu().now, Page::WIKI);
  run->h.PadButton(pad, 1, true);  // the pad's back
  Steps(1);
  EXPECT_EQ(Menu().now, Page::INFO);
}

TEST_F(MenuKeys, TheFirstMatchingBindingActsAlone) {
  Go(Page::INFO);
  Steps(2);
  int clicks = 0;
  auto probe = std::make_shared<ButtonX>("probe", [&] { ++clicks; }, 2000, 2000, "x");
  Swf().content->AddChild(probe);  // covers the whole screen, so any click lands on it
  Game::user->keyboard.up = Game::user->keyboard.fire = 90;
  Game::user->keyboard.left = Game::user->keyboard.e = 91;
  Game::user->pad.up = Game::user->pad.fire = "button_3";
  // Up is held twice, by key 90 and by button_3, for six steps in all, and left once for three,
  // hence the larger margin expected for Y.
  double y0 = FakeMouse::Y, x0 = FakeMouse::X;
  KeyEvent k;
  k.key_code = 90;
  Kb()->KeyboardInput(k, true);
  Steps(3);
  Kb()->KeyboardInput(k, false);
  k.key_code = 91;
  Kb()->KeyboardInput(k, true);
  Steps(3);
  Kb()->KeyboardInput(k, false);
  Kb()->GamePadInput("button_3", true);
  Steps(3);
  Kb()->GamePadInput("button_3", false);
  EXPECT_LT(FakeMouse::Y, y0 - 4);
  EXPECT_LT(FakeMouse::X, x0 - 1);
  EXPECT_EQ(clicks, 0);
  // Releases of the click and back bindings do nothing.
  int backs = 0;
  Kb()->SetBackFunction([&] { ++backs; });
  Game::user->pad.e = "button_4";
  Game::user->pad.jump = "button_5";
  Game::user->pad.fire = "button_6";
  Game::user->pad.back = "button_7";
  // Lets the click cool-down run out, so it cannot hide a click wrongly caused by a release.
  Steps(12);
  for (const char* c : {"button_4", "button_5", "button_6", "button_7"}) Kb()->GamePadInput(c, false);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(backs, 0);
  // No step follows before the count is checked: the press must click within the call itself.
  Kb()->GamePadInput("button_4", true);
  EXPECT_EQ(clicks, 1);
  Kb()->GamePadInput("button_7", true);
  EXPECT_EQ(backs, 1);
}

TEST_F(MenuKeys, PadCaptureTakesEveryPressAndTheBackControl) {
  Game::user->pad.back = "button_7";
  int backs = 0;
  std::vector<std::string> captured;
  Kb()->SetBackFunction([&] { ++backs; });
  Sys::hardInput->SetPadFunction([&](const std::string& c) { captured.push_back(c); });
  Kb()->GamePadInput("button_7", true);
  Kb()->GamePadInput("button_7", false);
  Kb()->GamePadInput("axis_2P", true);
  // Three inputs leave two entries, since the release of button_7 is not captured.
  EXPECT_EQ(captured, (std::vector<std::string>{"button_7", "axis_2P"}));
  EXPECT_EQ(backs, 0);
}

TEST_F(MenuKeys, WithTheCursorSettingOffOnlyTheBackActionsWork) {
  Go(Page::INFO);
  Steps(2);
  Game::user->settings.fake_mouse = false;
  Game::user->pad.back = "button_7";
  Game::user->pad.e = "button_4";
  double x0 = FakeMouse::X, y0 = FakeMouse::Y;
  run->h.KeyDown(KeyOf(4));
  Steps(10);
  run->h.KeyUp(KeyOf(4));
  Kb()->GamePadInput("button_4", true);
  Steps(1);
  EXPECT_DOUBLE_EQ(FakeMouse::X, x0);
  EXPECT_DOUBLE_EQ(FakeMouse::Y, y0);
  EXPECT_EQ(Menu().now, Page::INFO);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, 2);
  // The Escape above already left the info page, so the pad's back needs it opened again to have
  // something to leave.
  Go(Page::INFO);
  Kb()->GamePadInput("button_7", true);
  EXPECT_EQ(Menu().now, 2);
}
