#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/KeyTable.h"
#include "support/Headless.h"
#include "sys/Connector.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"

namespace {
struct PadConnector : Connector {
  PadConnector() : Connector("test") {}
  std::string pad_id;
  std::string PadId() override { return pad_id; }
};

// An input object that writes down what reaches it.
struct Recorder : HardBoard {
  std::string name = "Recorder";
  std::vector<std::string>* log;
  int unset_calls = 0;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void UnsetMe() override { ++unset_calls; }
  std::string Name() const override { return name; }
  void KeyboardInput(KeyEvent& e, bool begin) override {
    log->push_back(std::string(begin ? "down " : "up ") + std::to_string(e.key_code));
  }
  void GamePadInput(const std::string& control, bool begin) override {
    log->push_back(control + (begin ? "+" : "-"));
    HardBoard::GamePadInput(control, begin);
  }
};

struct Hub : ::testing::Test {
  Headless h;
  PadConnector connector;
  std::unique_ptr<HardInput> hub;
  std::vector<std::string> got, lines;
  std::shared_ptr<Recorder> board = std::make_shared<Recorder>(&got);

  void SetUp() override {
    ASSERT_TRUE(h.Start());
    Sys::connector.Enter(&connector);
    Sys::log_sink = [this](const std::string& l) { lines.push_back(l); };
    hub = std::make_unique<HardInput>();
    Sys::hardInput.Enter(hub.get());
  }
  void TearDown() override {
    hub.reset();
    Sys::connector.Drop();
    Sys::log_sink = nullptr;
  }
  void Control(const std::string& control, double value, double min_value) {
    PadEvent e;
    e.control = control;
    e.value = value;
    e.min_value = min_value;
    Input::Get().DeliverPad(e);
  }
};
}  // namespace

TEST_F(Hub, BackKeysGoToTheBackFunctionOnlyOnKeyDownAndOnlyWhenThereIsOne) {
  hub->SetInputObject(board);
  EXPECT_EQ(lines.back(), "[HardInput] Setting Recorder as main hard input controller");

  // Without a back function Backspace is an ordinary key.
  h.KeyPress(8);
  EXPECT_EQ(got, (std::vector<std::string>{"down 8", "up 8"}));

  got.clear();
  int backs = 0;
  hub->SetBackFunction([&] { ++backs; });
  for (int key : {27, 8}) h.KeyPress(key);
  KeyEvent phone_back{true, KeyTable::BACK}, menu{true, KeyTable::MENU};
  Input::Get().DeliverKey(phone_back);
  Input::Get().DeliverKey(menu);
  EXPECT_EQ(backs, 4);
  EXPECT_TRUE(phone_back.default_prevented);  // the phone's Back does not leave the application
  // The key-ups still reach the object; other keys are untouched by the back rule.
  h.KeyPress(87);
  EXPECT_EQ(got, (std::vector<std::string>{"up 27", "up 8", "down 87", "up 87"}));

  // ManualInput skips the back rule.
  got.clear();
  KeyEvent esc{true, 27};
  hub->ManualInput(esc);
  EXPECT_EQ(got, (std::vector<std::string>{"down 27"}));
  EXPECT_EQ(backs, 4);
  hub->BackFunction();
  EXPECT_EQ(backs, 5);
}

TEST_F(Hub, KeysWhileATextFieldHoldsTheKeyboardReachNoObjectAndKeepTheirDefault) {
  hub->SetInputObject(board);
  int backs = 0;
  hub->SetBackFunction([&] { ++backs; });
  auto field = std::make_shared<Sprite>();
  h.GetStage().AddChild(field);
  hub->focus.Take(*field);
  EXPECT_FALSE(hub->infocus());
  KeyEvent typed{true, 65};
  Input::Get().DeliverKey(typed);
  h.KeyPress(8);  // Backspace edits the field, it does not go back
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(backs, 0);
  EXPECT_FALSE(typed.default_prevented);
  auto other = std::make_shared<Sprite>();
  hub->focus.GiveBack(*other);  // only the holder gives the keyboard back
  EXPECT_FALSE(hub->infocus());
  hub->focus.GiveBack(*field);
  EXPECT_TRUE(hub->infocus());
  h.KeyPress(65);
  EXPECT_EQ(got, (std::vector<std::string>{"down 65", "up 65"}));
}

TEST_F(Hub, AHolderThatLeavesTheStageOrGoesAwayHoldsTheKeyboardNoMore) {
  hub->SetInputObject(board);
  auto field = std::make_shared<Sprite>();
  h.GetStage().AddChild(field);
  hub->focus.Take(*field);
  ASSERT_FALSE(hub->infocus());
  field->RemoveFromParent();  // no give-back: leaving the stage is enough
  EXPECT_TRUE(hub->infocus());
  h.KeyPress(65);
  EXPECT_EQ(got, (std::vector<std::string>{"down 65", "up 65"}));
  h.GetStage().AddChild(field);
  hub->focus.Take(*field);
  ASSERT_FALSE(hub->infocus());
  h.GetStage().RemoveChildren();
  field.reset();
  EXPECT_TRUE(hub->infocus());
  EXPECT_EQ(hub->focus.Holder(), nullptr);
}

TEST_F(Hub, ReplacingCallsUnsetMeOnceAndClearsItsFunctionsUnsettingDropsEverything) {
  auto second = std::make_shared<Recorder>(&got);
  second->name = "Second";
  hub->SetInputObject(board);
  board->back_function = [] {};
  board->through_function = [](KeyEvent&) {};
  board->pad_function = [](const std::string&) {};
  hub->SetInputObject(second);
  EXPECT_EQ(board->unset_calls, 1);
  EXPECT_FALSE(board->back_function);
  EXPECT_FALSE(board->through_function);
  EXPECT_TRUE(board->pad_function);  // only the back and through functions are cleared
  EXPECT_EQ(hub->Current(), second.get());

  hub->UnsetHardInputObject();
  EXPECT_EQ(second->unset_calls, 0);
  EXPECT_EQ(lines.back(), "[HardInput] Unsetted all inputs");
  EXPECT_FALSE(hub->InputOn());
  h.KeyPress(87);
  Control("button_0", 1, 0);
  hub->BackFunction();  // nothing set: nothing happens
  KeyEvent e{true, 87};
  hub->ManualInput(e);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(hub->last_gid, "");  // changes without an object are dropped before they are noted
}

TEST_F(Hub, PadControlsSplitIntoHalvesByTheirRoundedValue) {
  hub->SetInputObject(board);
  struct Row {
    const char* control;
    double value, min_value;
    std::vector<std::string> want;
  };
  const Row rows[] = {
      {"axis_0", 1.0, -1, {"axis_0P+"}},
      {"axis_0", 0.65, -1, {"axis_0P+"}},   // rounds to 0.7
      {"axis_0", 0.64, -1, {"axis_0P-"}},   // rounds to 0.6: a release of the P half
      {"axis_0", 0.04, -1, {"axis_0P-", "axis_0M-"}},  // rounds to 0: both halves released
      {"axis_0", -0.66, -1, {"axis_0M+"}},
      {"axis_0", -0.65, -1, {"axis_0M-"}},  // rounds to -0.6
      {"axis_1", 0.0, -1, {"axis_1P-", "axis_1M-"}},
      {"button_3", 1.0, 0, {"button_3+"}},
      {"button_3", 0.55, 0, {"button_3+"}},  // rounds to 0.6
      {"button_3", 0.54, 0, {"button_3-"}},
      {"button_3", 0.0, 0, {"button_3-"}},
  };
  for (const Row& r : rows) {
    got.clear();
    Control(r.control, r.value, r.min_value);
    EXPECT_EQ(got, r.want) << r.control << " " << r.value;
    EXPECT_EQ(hub->last_gid, r.control);
  }

  // An axis that jumps from one side to the other lets go of the half it leaves before pressing the other;
  // a half released on its own side is not released again.
  got.clear();
  Control("axis_2", 1, -1);
  Control("axis_2", -1, -1);
  Control("axis_2", 0.3, -1);
  Control("axis_2", -0.3, -1);
  EXPECT_EQ(got, (std::vector<std::string>{"axis_2P+", "axis_2P-", "axis_2M+", "axis_2M-", "axis_2P-", "axis_2M-"}));

  // Pad capture: the base calls the pad function on presses only.
  std::vector<std::string> captured;
  hub->SetPadFunction([&](const std::string& c) { captured.push_back(c); });
  Control("button_1", 1, 0);
  Control("button_1", 0, 0);
  EXPECT_EQ(captured, (std::vector<std::string>{"button_1"}));
}

TEST_F(Hub, OnlyThePadOfThePadRecordIsListenedToUntilTheBindingPageListensToAll) {
  hub->SetInputObject(board);
  // With no pad bound, a connected pad is disabled.
  int first = h.PadAdded(4, 8);
  ASSERT_EQ(Input::Get().Pads().size(), 1u);
  std::string id = Input::Get().Pads()[0].id;
  EXPECT_FALSE(Input::Get().Pads()[0].enabled);
  h.PadButton(first, 2, true);
  h.StepFrames(1);
  EXPECT_TRUE(got.empty());

  // The binding page listens to all, then keeps the one it learnt.
  hub->SetAllControllers();
  h.PadButton(first, 3, true);
  h.StepFrames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"button_3+"}));
  EXPECT_EQ(hub->last_gid, "button_3");
  connector.pad_id = id;
  for (char& c : connector.pad_id) c = char(std::toupper(static_cast<unsigned char>(c)));  // stored any case
  hub->UnsetAllControllers();
  EXPECT_FALSE(Input::Get().Pads()[0].enabled);
  hub->SetAllControllers(false);
  EXPECT_TRUE(Input::Get().Pads()[0].enabled);

  // A second pad of the same kind has the same id; one with other controls may not. Whatever its id, it
  // is enabled exactly when it matches.
  int second = h.PadAdded(2, 4);
  ASSERT_EQ(Input::Get().Pads().size(), 2u);
  const PadDevice& p2 = Input::Get().Pads()[1];
  EXPECT_EQ(p2.enabled, p2.id == id);
  got.clear();
  h.PadAxis(first, 1, -1.0);
  h.StepFrames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"axis_1M+"}));
  h.PadRemoved(second);
  h.PadRemoved(first);
  h.StepFrames(1);
  EXPECT_TRUE(Input::Get().Pads().empty());
}
