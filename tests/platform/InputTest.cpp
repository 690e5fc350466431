/*
 * Checks how keyboard, text, mouse, touch and game controller input travels from SDL codes to
 * handlers, and what the device layer reports and agrees to open. Most of the input tests start a
 * Headless app, register handlers that append to local strings or counters, inject events, then
 * call StepFrames and compare what was collected. Order matters because injected keys are held
 * until a frame runs. Input, App and Device are reached through static calls, so the device tests
 * put back the facts and URL opener they replace.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/input/KeyTable.h"
#include "support/Headless.h"

// The mapping is many to one: left and right control both give 17, and both enter keys give 13.
// The closing loop therefore starts from a code, goes to a scancode and back to the code; starting
// from a scancode, the round trip could end on the other key of a pair.
TEST(KeyTable, ScancodesToVirtualKeysAndNames) {
  struct Row {
    SDL_Scancode sc;
    int code;
    const char* name;
  };
  const Row rows[] = {
      {SDL_SCANCODE_W, 87, "W"},          {SDL_SCANCODE_A, 65, "A"},
      {SDL_SCANCODE_LCTRL, 17, "CONTROL"}, {SDL_SCANCODE_RCTRL, 17, "CONTROL"},
      {SDL_SCANCODE_LSHIFT, 16, "SHIFT"}, {SDL_SCANCODE_RETURN, 13, "ENTER"},
      {SDL_SCANCODE_KP_ENTER, 13, "ENTER"}, {SDL_SCANCODE_SPACE, 32, "SPACE"},
      {SDL_SCANCODE_LEFT, 37, "LEFT"},    {SDL_SCANCODE_UP, 38, "UP"},
      {SDL_SCANCODE_RIGHT, 39, "RIGHT"},  {SDL_SCANCODE_DOWN, 40, "DOWN"},
      {SDL_SCANCODE_KP_0, 96, "NUMPAD_0"}, {SDL_SCANCODE_KP_9, 105, "NUMPAD_9"},
      {SDL_SCANCODE_0, 48, "NUMBER_0"},   {SDL_SCANCODE_9, 57, "NUMBER_9"},
      {SDL_SCANCODE_F1, 112, "F1"},       {SDL_SCANCODE_F12, 123, "F12"},
      {SDL_SCANCODE_ESCAPE, 27, "ESCAPE"}, {SDL_SCANCODE_BACKSPACE, 8, "BACKSPACE"},
      {SDL_SCANCODE_AC_BACK, 0x1000016, "BACK"}, {SDL_SCANCODE_MENU, 0x1000012, "MENU"},
      {SDL_SCANCODE_SEMICOLON, 186, "SEMICOLON"}, {SDL_SCANCODE_APOSTROPHE, 222, "QUOTE"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(KeyTable::FromScancode(r.sc), r.code) << r.name;
    EXPECT_EQ(KeyTable::KeyName(r.code), r.name);
  }
  EXPECT_EQ(KeyTable::FromScancode(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(KeyTable::KeyName(99999), "");
  // every name's code maps back to a scancode that gives it
  for (auto& [code, name] : KeyTable::Names()) EXPECT_EQ(KeyTable::FromScancode(KeyTable::ToScancode(code)), code) << name;
}

TEST(KeyTable, CharCodes) {
  EXPECT_EQ(Input::CharCodeOf(SDLK_w, false, false), 'w');
  EXPECT_EQ(Input::CharCodeOf(SDLK_w, true, false), 'W');
  // The two flags cancel for a letter: with the first alone the result is 'W', with both it is 'w'
  // again.
  EXPECT_EQ(Input::CharCodeOf(SDLK_w, true, true), 'w');
  EXPECT_EQ(Input::CharCodeOf(SDLK_1, true, false), '!');
  EXPECT_EQ(Input::CharCodeOf(SDLK_RETURN, false, false), 13);
  EXPECT_EQ(Input::CharCodeOf(SDLK_KP_5, false, false), '5');
  // SDL's keycode for an arrow is a large non-character value, so it must become 0 and not be
  // passed on as a character.
  EXPECT_EQ(Input::CharCodeOf(SDLK_LEFT, false, false), 0);
}

TEST(Input, KeysArriveBetweenFramesWithCodes) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> got;
  Input::Get().OnKey([&](KeyEvent& e) {
    got.push_back(std::string(e.down ? "down " : "up ") + std::to_string(e.key_code) + " " + std::to_string(e.char_code) +
                  (e.shift ? " shift" : ""));
  });
  std::string typed;
  Input::Get().OnText([&](const std::string& t) { typed += t; });
  // The flag marks the press as shifted, so its character is 87 ('W'). The release below carries
  // no shift and gives 119 ('w') for the same key code.
  h.KeyDown(87, true);
  EXPECT_TRUE(got.empty());  // nothing until the frame
  h.StepFrames(1);
  EXPECT_TRUE(Input::Get().IsDown(87));
  h.KeyUp(87);
  h.KeyPress(37);
  h.KeyPress(KeyTable::BACK);
  h.TypeText("hé");
  h.StepFrames(1);
  // The first entry comes from the earlier frame; the other five are queued together and must keep
  // the order in which they were injected.
  std::vector<std::string> want = {"down 87 87 shift", "up 87 119", "down 37 0", "up 37 0",
                                   "down " + std::to_string(KeyTable::BACK) + " 0", "up " + std::to_string(KeyTable::BACK) + " 0"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(typed, "hé");
  EXPECT_FALSE(Input::Get().IsDown(87));
}

TEST(Input, MouseAndTouchReachTheDisplayTree) {
  Headless h(HeadlessOptions{200, 100});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  // The button covers x 50 to 69 and y 40 to 59, so 55,45 hits it and 5,5 misses.
  auto button = std::make_shared<Image>(Texture::FromPicture(Picture(20, 20, 0xFFFFFFFF)));
  button->x = 50;
  button->y = 40;
  st.AddChild(button);
  int clicks = 0, overs = 0, wheel = 0, stage_ups = 0;
  std::vector<int> touch_ids;
  button->On(EventType::CLICK, [&](DisplayEvent&) { ++clicks; });
  button->On(EventType::MOUSE_OVER, [&](DisplayEvent&) { ++overs; });
  button->On(EventType::MOUSE_WHEEL, [&](DisplayEvent& e) { wheel += e.wheel_delta; });
  button->On(EventType::TOUCH_BEGIN, [&](DisplayEvent& e) { touch_ids.push_back(e.touch_id); });
  st.On(EventType::MOUSE_UP, [&](DisplayEvent&) { ++stage_ups; });
  h.Click(55, 45);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(stage_ups, 1);  // bubbled up to the stage
  // No position is given: the wheel goes to the button because the click left the pointer over it.
  h.Wheel(-2);
  h.StepFrames(1);
  EXPECT_EQ(wheel, -2);
  // A miss leaves the button's count alone, but the stage still hears the release.
  h.Click(5, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stage_ups, 2);
  // an object that appears under a still pointer gets MOUSE_OVER at the next frame
  h.PointerMove(60, 50);
  h.StepFrames(1);
  EXPECT_EQ(overs, 2);
  button->visible = false;
  // This frame must run while the button is hidden. Without it the pointer would never be seen to
  // leave, and showing the button again would add no MOUSE_OVER.
  h.StepFrames(1);
  button->visible = true;
  h.StepFrames(1);
  EXPECT_EQ(overs, 3);
  h.Touch(7, TouchPhase::BEGIN, 60, 50);
  h.Touch(9, TouchPhase::BEGIN, 61, 50);
  h.Touch(7, TouchPhase::END, 60, 50);
  h.Touch(9, TouchPhase::END, 60, 50);
  h.StepFrames(1);
  // Stops the test before the indexing below if a touch was lost. The ids need only differ, with
  // the first above zero; they need not be 7 and 9.
  ASSERT_EQ(touch_ids.size(), 2u);
  EXPECT_NE(touch_ids[0], touch_ids[1]);
  EXPECT_GT(touch_ids[0], 0);
}

TEST(Input, GameControllersAddedRemovedAndControls) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> got;
  // Control values are written as whole hundredths with the fraction dropped, followed by the
  // control's minimum: 0 for a button, -1 for an axis. The 0.5 sent below arrives just under one
  // half, so it reads 49.
  Input::Get().OnPad([&](const PadEvent& e) {
    if (e.kind == PadEvent::ADDED) got.push_back("added");
    else if (e.kind == PadEvent::REMOVED) got.push_back("removed");
    else got.push_back(e.control + "=" + std::to_string(int(e.value * 100)) + "/" + std::to_string(int(e.min_value)));
  });
  int pad = h.PadAdded(4, 8);
  ASSERT_GE(pad, 0);
  ASSERT_EQ(Input::Get().Pads().size(), 1u);
  const PadDevice& d = Input::Get().Pads()[0];
  EXPECT_EQ(d.id.size(), 32u);
  for (char c : d.id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << d.id;
  EXPECT_FALSE(d.enabled);
  h.PadButton(pad, 3, true);  // disabled: dropped
  h.StepFrames(1);
  Input::Get().SetPadEnabled(pad, true);
  // The release is reported although its press was dropped, so the first control entry is
  // button_3=0 with no 100 before it.
  h.PadButton(pad, 3, false);
  h.StepFrames(1);
  h.PadAxis(pad, 1, -1.0);
  h.StepFrames(1);
  h.PadAxis(pad, 1, 0.5);
  h.StepFrames(1);
  // Axis 1 is still off centre here, so it reports 0 before "removed". Button 3 is already up and
  // adds nothing.
  h.PadRemoved(pad);
  h.StepFrames(1);
  EXPECT_TRUE(Input::Get().Pads().empty());
  // a pad that goes away first lets its controls go back to rest
  std::vector<std::string> want = {"added", "button_3=0/0", "axis_1=-100/-1", "axis_1=49/-1", "axis_1=0/-1", "removed"};
  EXPECT_EQ(got, want);
}

TEST(Device, FactsInjectedOrRead) {
  {
    // The inner block destroys this Headless before the facts are cleared and the app is started a
    // second time.
    HeadlessOptions o;
    o.platform = "android";
    o.language = "ru";
    o.screen_width = 1280;
    o.screen_height = 720;
    Headless h(o);
    ASSERT_TRUE(h.Start());
    DeviceFacts& f = Device::Facts();
    EXPECT_EQ(f.platform, "android");
    EXPECT_EQ(f.language, "ru");
    EXPECT_EQ(f.screen_width, 1280);
    EXPECT_EQ(f.folder_documents, h.TempPath() + "documents/");
    EXPECT_TRUE(f.headless);
  }
  // not injected: read from the system (the dummy driver still reports a desktop mode)
  Device::Facts() = DeviceFacts{};
  AppOptions ao;
  ao.headless = true;
  ASSERT_TRUE(App::Get().Start(ao));
  EXPECT_GT(Device::Facts().screen_width, 0);
  EXPECT_FALSE(Device::Facts().os.empty());
  EXPECT_EQ(Device::Facts().language.size(), 2u);
  App::Get().Shutdown();
  // The facts are shared by the whole process, so they are cleared for the tests that follow.
  Device::Facts() = DeviceFacts{};
}

TEST(Device, OpenUrlOnlyForWebAddresses) {
  std::vector<std::string> opened;
  auto saved = Device::url_opener;
  // A static pointer can be used in the lambda without a capture, which keeps the lambda
  // convertible to a plain function pointer.
  static std::vector<std::string>* sink = nullptr;
  sink = &opened;
  Device::url_opener = [](const std::string& u) {
    sink->push_back(u);
    return true;
  };
  EXPECT_TRUE(Device::OpenURL("https://example.org/qv/wiki/"));
  EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Device::OpenURL("/usr/bin/xterm"));
  // An https prefix is not enough: a line break inside the address gets it refused.
  EXPECT_FALSE(Device::OpenURL("https://x\n--foo"));
  // The replacement writes to a vector local to this test, so it must not stay installed after the
  // test returns.
  Device::url_opener = saved;
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/qv/wiki/"});
}

TEST(Input, HatsReportAsFourButtonsAfterTheRealOnes) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> got;
  Input::Get().OnPad([&](const PadEvent& e) {
    if (e.kind == PadEvent::CONTROL) got.push_back(e.control + "=" + std::to_string(int(e.value)));
  });
  // With ten real buttons numbered 0 to 9, the hat's directions start at button_10 for up,
  // followed by button_11 for right.
  int pad = h.PadAdded(2, 10, 1);
  ASSERT_GE(pad, 0);
  Input::Get().SetPadEnabled(pad, true);
  h.PadHat(pad, 0, SDL_HAT_UP);
  h.StepFrames(1);
  // Up is still held in the diagonal, so only button_11 changes. Centring then releases both, the
  // lower number first.
  h.PadHat(pad, 0, SDL_HAT_RIGHTUP);
  h.StepFrames(1);
  h.PadHat(pad, 0, SDL_HAT_CENTERED);
  h.StepFrames(1);
  std::vector<std::string> want = {"button_10=1", "button_11=1", "button_10=0", "button_11=0"};
  EXPECT_EQ(got, want);
}
