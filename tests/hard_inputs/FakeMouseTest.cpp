#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "hard_inputs/AllChars.h"
#include "hard_inputs/FakeClickFunction.h"
#include "hard_inputs/FakeMouse.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/OnOffSwitcher.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "../sys/SysRun.h"
#include "sys/SysServices.h"

namespace {
struct Cursor : ::testing::Test {
  SysRun run;
  std::vector<std::string> clicks;
  double w = 0, hgt = 0, s = 1;

  void SetUp() override {
    run.h.Options().folder_app.clear();  // the shipped data folder: the cursor, icons and fonts
    run.Start();
    for (int i = 0; i < 40 && !Game::mainMenu; ++i) App::Get().Step();
    FakeMouse::ResetForTests();
    SysServices::services.menu_sound = [](const std::string&, double) {};
    w = Game::screen->menu_width;
    hgt = Game::screen->menu_hight;
    s = Game::screen->menu_scale;
  }
  void TearDown() override {
    FakeMouse::ResetForTests();
  }
  Stage* St() { return run.GetStage(); }
  bool Shown() { return FakeMouse::Cursor() && FakeMouse::Cursor()->OnStage(); }
  // A button of the given size with its top-left at a stage point, added to the content layer.
  std::shared_ptr<ButtonX> ButtonAt(const std::string& name, double sx, double sy, int bw = 20, int bh = 20) {
    auto b = std::make_shared<ButtonX>(name, [this](const std::string& n) { clicks.push_back(n); }, bw, bh, "x");
    Point2 p = Sys::screen->swf->content->GlobalToLocal({sx, sy});
    b->x = p.x;
    b->y = p.y;
    Sys::screen->swf->content->AddChild(b);
    return b;
  }
};
}  // namespace

TEST_F(Cursor, HeldDirectionsMoveTwoUnitsATickAndStopAtTheEdges) {
  FakeMouse::On();
  EXPECT_DOUBLE_EQ(FakeMouse::X, w / 2);
  EXPECT_DOUBLE_EQ(FakeMouse::Y, hgt / 2);
  EXPECT_FALSE(Shown());  // shown from the first tick of motion, not from On

  // Left and right together cancel; up alone moves.
  FakeMouse::Move(1, true);
  FakeMouse::Move(4, true);
  FakeMouse::Move(8, true);
  EXPECT_EQ(FakeMouse::MotionX(), 0);
  EXPECT_EQ(FakeMouse::MotionY(), -1);
  double x0 = FakeMouse::X, y0 = FakeMouse::Y;
  for (int f = 1; f <= 3; ++f) {
    run.h.StepFrames(1);
    EXPECT_DOUBLE_EQ(FakeMouse::X, x0);
    EXPECT_DOUBLE_EQ(FakeMouse::Y, y0 - 2 * f) << "frame " << f;
  }
  ASSERT_TRUE(Shown());
  EXPECT_EQ(FakeMouse::Cursor()->Parent(), Sys::screen->swf->Loader());
  EXPECT_FALSE(St()->SystemCursorShown());
  EXPECT_DOUBLE_EQ(FakeMouse::Cursor()->x, x0 * s);
  EXPECT_DOUBLE_EQ(FakeMouse::Cursor()->y, (y0 - 6) * s);
  EXPECT_DOUBLE_EQ(FakeMouse::Cursor()->scale_x, s);

  run.h.StepFrames(int(hgt));
  EXPECT_DOUBLE_EQ(FakeMouse::Y, 1);
  FakeMouse::Move(4, false);  // left is still held: now it moves left
  FakeMouse::Move(8, false);
  FakeMouse::Move(2, true);
  run.h.StepFrames(int(w + hgt));
  EXPECT_DOUBLE_EQ(FakeMouse::X, 1);
  EXPECT_DOUBLE_EQ(FakeMouse::Y, hgt - 5);
  FakeMouse::Move(1, false);
  FakeMouse::Move(4, true);
  run.h.StepFrames(int(w));
  EXPECT_DOUBLE_EQ(FakeMouse::X, w - 5);

  // Off clears the held directions: after an On the cursor stays put, at the position it had.
  FakeMouse::Off();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(St()->SystemCursorShown());
  FakeMouse::On();
  run.h.StepFrames(5);
  EXPECT_DOUBLE_EQ(FakeMouse::X, w - 5);
  EXPECT_DOUBLE_EQ(FakeMouse::Y, hgt - 5);
  EXPECT_FALSE(Shown());
}

TEST_F(Cursor, ClicksTheTopButtonWithACoolDownAndHidesWhenIdle) {
  FakeMouse::On();
  FakeMouse::Click();  // hidden: nothing
  FakeMouse::Move(2, true);
  run.h.StepFrames(1);
  FakeMouse::Move(2, false);
  ASSERT_TRUE(Shown());
  double cx = FakeMouse::Cursor()->x, cy = FakeMouse::Cursor()->y;
  ButtonAt("below", cx - 5, cy - 5);
  ButtonAt("above", cx - 3, cy - 3);
  ButtonAt("elsewhere", cx + 40, cy + 40);

  FakeMouse::Click();
  EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));  // as a real pointer: the one drawn on top
  EXPECT_EQ(FakeMouse::ClickCooldown(), 10);
  for (int f = 1; f < 10; ++f) {
    run.h.StepFrames(1);
    FakeMouse::Click();
  }
  EXPECT_EQ(clicks.size(), 1u);  // every click within the cool-down is lost
  run.h.StepFrames(1);
  FakeMouse::Click();
  EXPECT_EQ(clicks.size(), 2u);

  // 80 ticks after the last click the cursor hides and gives the pointer back.
  run.h.StepFrames(79);
  EXPECT_TRUE(Shown());
  run.h.StepFrames(1);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(St()->SystemCursorShown());
  run.h.StepFrames(20);
  FakeMouse::Click();
  EXPECT_EQ(clicks.size(), 2u);

  // With the player's setting off, moves and clicks do nothing.
  SysServices::services.fake_mouse = [] { return false; };
  FakeMouse::Move(4, true);
  run.h.StepFrames(3);
  EXPECT_FALSE(Shown());
}

TEST_F(Cursor, TheClickFindsWhatAPointerWouldHitAndItsClickableParent) {
  auto root = std::make_shared<DisplayContainer>();
  auto group = std::make_shared<DisplayContainer>();
  group->x = 100;
  root->AddChild(group);
  std::vector<std::string> got;
  auto record = [&](const std::string& n) { got.push_back(n); };
  auto shown = std::make_shared<ButtonX>("shown", record, 10, 10, "a");
  shown->x = 5;
  group->AddChild(shown);
  auto hidden = std::make_shared<ButtonX>("hidden", record, 10, 10, "a");  // above it, but not shown
  hidden->x = 5;
  hidden->visible = false;
  group->AddChild(hidden);
  auto sw = std::make_shared<OnOffSwitcher>("snd", [&](bool on, const std::string& n) {
    got.push_back(n + (on ? " on" : " off"));
  }, 80, false);
  sw->y = 50;
  root->AddChild(sw);

  EXPECT_EQ(FakeClickFunction(root.get(), 105.9, 9.9).target, shown.get());  // cut to whole pixels
  EXPECT_EQ(FakeClickFunction(root.get(), 115, 5).target, nullptr);  // right edge excluded
  FakeClickFunction(root.get(), 2, 52);  // the switcher's label area belongs to the switcher
  FakeClickFunction(root.get(), 70, 53);  // its button flips it as well
  EXPECT_EQ(got, (std::vector<std::string>{"shown", "snd on", "snd off"}));
  shown->SetEnabled(false);  // a disabled button is found, and its click does nothing
  EXPECT_EQ(FakeClickFunction(root.get(), 106, 5).target, shown.get());
  EXPECT_EQ(got.size(), 3u);
  group->visible = false;
  shown->SetEnabled(true);
  EXPECT_EQ(FakeClickFunction(root.get(), 106, 5).target, nullptr);
}

TEST(AllCharsTest, NamesKeyCodesAsTheKeyboardConstantsDo) {
  AllChars a;
  EXPECT_EQ(a.Name(87), "W");
  EXPECT_EQ(a.Name(13), "ENTER");
  EXPECT_EQ(a.Name(17), "CONTROL");
  EXPECT_EQ(a.Name(96), "NUMPAD_0");
  EXPECT_EQ(a.Name(0x1000016), "BACK");
  EXPECT_EQ(a.Name(424242), "");
}
