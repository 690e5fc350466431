#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/lockers/LockerPop.h"
#include "game_core/gui/swf_pops/lockers/PinLock.h"
#include "menu/elements/ButtonBD.h"
#include "playerdata/User.h"
#include "support/Keys.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "game_core/gui/GuiRound.h"

namespace {
using vk::ENTER, vk::ESCAPE;

// The hero stands in an area whose action line is locked behind the code 1907 of the pad "pin_1".
std::string Door() {
  MapText m;
  gui_test::Floor(m).Trigger("on_action=map rv opened +1 lock pin_1 1907", 80, 80, 48, 48);
  return m.Text();
}

class Pin : public ::testing::Test {
 protected:
  RoundRun r{RoundRun::Options{true}};
  void SetUp() override { gui_test::Start(r, Door()); }
  std::shared_ptr<LockerPop> Pop() { return gui_test::PopUp<LockerPop>(); }
  std::shared_ptr<LockerPop> Act() {
    r.H().KeyPress(ENTER);
    return Pop();
  }
  // Presses the pad's keys with the pointer, one frame each.
  void Type(PinLock& pad, std::initializer_list<const char*> keys) {
    auto grid = std::dynamic_pointer_cast<DisplayContainer>(pad.GetChildByName("keys"));
    ASSERT_NE(grid, nullptr);
    for (const char* k : keys) {
      auto key = grid->GetChildByName(k);
      ASSERT_NE(key, nullptr) << k;
      Rect2 b = key->GetBounds();
      r.H().Click(b.x + b.width / 2, b.y + b.height / 2);
    }
  }
  int Opened() {
    auto it = r.L().round_vars.find("opened");
    return it == r.L().round_vars.end() ? 0 : std::stoi(it->second);
  }
};
}  // namespace

TEST_F(Pin, TheRightCodeRunsTheWaitingLineOnceAndResumesTheRound) {
  auto pop = Act();
  ASSERT_NE(pop, nullptr);
  PinLock& pad = *pop->pad;
  EXPECT_EQ(r.L().condition, 1);
  EXPECT_EQ(pad.nows, "");
  Type(pad, {"1", "9", "0", "8", "backspace", "7"});
  EXPECT_EQ(pad.nows, "1907");
  EXPECT_EQ(pad.scr->NumChildren(), 4);  // a digit picture per typed digit, 1 pixel apart
  EXPECT_DOUBLE_EQ(pad.scr->GetChildAt(1)->x, pad.digits[1]->width + 1);
  EXPECT_EQ(Opened(), 0);
  Type(pad, {"enter"});
  EXPECT_EQ(Opened(), 1);
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_EQ(Pop(), nullptr);
  EXPECT_EQ(pad.NumChildren(), 0);  // the pad was cleaned with its pop-up
  r.Run(5);
  EXPECT_EQ(Opened(), 1);
}

TEST_F(Pin, AWrongCodeShakesOnceForHalfASecondAndTheBackKeysDropTheLine) {
  auto pop = Act();
  ASSERT_NE(pop, nullptr);
  PinLock& pad = *pop->pad;
  const Point2 rest{pad.x, pad.y};
  Type(pad, {"5", "enter"});
  EXPECT_TRUE(pad.Shaking());
  EXPECT_EQ(pad.nows, "5");  // the digits stay
  bool moved = false;
  for (int f = 0; f < 9; ++f) {
    r.Run(1);
    moved = moved || pad.x != rest.x || pad.y != rest.y;
  }
  EXPECT_TRUE(moved);
  Type(pad, {"enter"});  // a second wrong code within the half second does not lengthen the shake
  for (int f = 0; f < 24 && pad.Shaking(); ++f) r.Run(1);
  EXPECT_FALSE(pad.Shaking());
  EXPECT_EQ(pad.x, rest.x);
  EXPECT_EQ(pad.y, rest.y);
  // The right digits during a shake open at once.
  Type(pad, {"backspace", "enter"});
  ASSERT_TRUE(pad.Shaking());
  Type(pad, {"1", "9", "0", "7", "enter"});
  EXPECT_EQ(Opened(), 1);
  EXPECT_FALSE(pad.Shaking());
  EXPECT_EQ(pad.x, rest.x);
  // Closed with the back keys, the line does not run and waits for the next action, on an empty pad.
  auto again = Act();
  ASSERT_NE(again, nullptr);
  Type(*again->pad, {"1", "9"});
  r.H().KeyPress(ESCAPE);
  EXPECT_EQ(Pop(), nullptr);
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_EQ(Opened(), 1);
  auto third = Act();
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, again);
  EXPECT_EQ(third->pad->nows, "");
}

TEST_F(Pin, FiveDigitsAtMostAndACodeOfSixOrOfOtherSignsNeverMatches) {
  for (const char* code : {"123456", "12a"}) {
    auto pad = std::make_shared<PinLock>("pin_1", code);
    int opened = 0;
    pad->onopen = [&] { ++opened; };
    for (const char* k : {"1", "2", "3", "4", "5", "6", "enter"}) pad->Click(k);
    EXPECT_EQ(pad->nows, "12345");
    EXPECT_EQ(opened, 0);
    pad->Clean();
  }
  auto pad = std::make_shared<PinLock>("pin_1", "");
  pad->Click("backspace");
  EXPECT_EQ(pad->nows, "");
  EXPECT_THROW(PinLock("nopad", "1"), std::runtime_error);
  EXPECT_THROW(PinLock("../pin_1", "1"), std::invalid_argument);
}
