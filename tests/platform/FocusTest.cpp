#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/Headless.h"

namespace {
std::shared_ptr<Shape> FocusBox(double x, double y, bool focusable, std::vector<std::string>& log, const std::string& nm) {
  auto s = std::make_shared<Shape>();
  s->DrawRect(0, 0, 20, 20, 0xFF00FF00);
  s->x = x;
  s->y = y;
  s->name = nm;
  s->focusable = focusable;
  s->On(EventType::FOCUS_IN, [&log, nm](DisplayEvent&) { log.push_back("in " + nm); });
  s->On(EventType::FOCUS_OUT, [&log, nm](DisplayEvent&) { log.push_back("out " + nm); });
  return s;
}
}  // namespace

TEST(Focus, APressMovesTheFocusToTheNearestFocusableObject) {
  Headless h;
  ASSERT_TRUE(h.Start(200, 100));
  Stage& st = h.GetStage();
  std::vector<std::string> log;
  auto field = std::make_shared<DisplayContainer>();
  field->focusable = true;
  field->name = "field";
  field->On(EventType::FOCUS_IN, [&](DisplayEvent&) { log.push_back("in field"); });
  field->On(EventType::FOCUS_OUT, [&](DisplayEvent&) { log.push_back("out field"); });
  field->AddChild(FocusBox(0, 0, false, log, "inner"));  // a press on a child focuses the field
  auto other = FocusBox(50, 0, true, log, "other");
  auto plain = FocusBox(100, 0, false, log, "plain");
  st.AddChild(field);
  st.AddChild(other);
  st.AddChild(plain);
  h.Click(5, 5);
  EXPECT_EQ(st.Focus(), field.get());
  h.Click(55, 5);
  EXPECT_EQ(st.Focus(), other.get());
  h.Click(105, 5);  // nothing focusable: the focus goes
  EXPECT_EQ(st.Focus(), nullptr);
  h.Click(55, 5);
  h.Click(55, 5);  // pressing the focused object again changes nothing
  EXPECT_EQ(log, (std::vector<std::string>{"in field", "out field", "in other", "out other", "in other"}));
  // An object that leaves the stage is no longer reported; nothing else can be focused from off the stage.
  other->RemoveFromParent();
  EXPECT_EQ(st.Focus(), nullptr);
  st.SetFocus(other.get());
  EXPECT_EQ(st.Focus(), nullptr);
  // A touch moves it as well.
  h.Touch(1, TouchPhase::BEGIN, 5, 5);
  h.StepFrames(1);
  EXPECT_EQ(st.Focus(), field.get());
}

TEST(Focus, ClipboardTextRoundTrips) {
  Headless h;
  ASSERT_TRUE(h.Start(100, 100));
  Input::Get().SetClipboardText("10.0.0.7 \xD0\xB6");
  EXPECT_EQ(Input::Get().ClipboardText(), "10.0.0.7 \xD0\xB6");
  Input::Get().SetClipboardText("");
  EXPECT_EQ(Input::Get().ClipboardText(), "");
}
