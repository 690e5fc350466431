#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "hard_inputs/FakeClickFunction.h"
#include "menu/Page.h"
#include "menu/elements/MySmartInput.h"
#include "platform/input/Input.h"
#include "playerdata/User.h"

namespace {
struct TextField : MenuWorld {
  std::shared_ptr<MySmartInput> field;
  std::vector<std::string> changes;
  void Place(int w = 100, int h = 20) {
    Go(Page::INFO);
    field = std::make_shared<MySmartInput>(w, h);
    field->scale_x = field->scale_y = Ms();
    field->x = 10;
    field->y = 10;
    field->on_change = [this](const std::string& t) { changes.push_back(t); };
    Swf().content->AddChild(field);
    Steps(1);
  }
  void Type(const std::string& t) {
    run->h.TypeText(t);
    Steps(1);
  }
  void Key(int code, bool ctrl = false, bool shift = false) {
    run->h.KeyDown(code, shift, ctrl);
    Steps(1);
    run->h.KeyUp(code, shift, ctrl);
    Steps(1);
  }
};
}  // namespace

TEST_F(TextField, APressFocusesItAndKeysThenStayAwayFromTheMenu) {
  Place();
  Type("lost");  // without the focus typed text goes nowhere
  EXPECT_EQ(field->Text(), "");
  ClickOn(field.get());
  ASSERT_TRUE(field->HasFocus());
  EXPECT_FALSE(Sys::hardInput->infocus());
  EXPECT_EQ(Sys::hardInput->focus.Holder(), field.get());
  EXPECT_TRUE(field->CaretShown());
  Type("10.0.0.5");
  EXPECT_EQ(field->Text(), "10.0.0.5");
  EXPECT_EQ(changes.back(), "10.0.0.5");
  // The menu's movement key does not move the cursor and Escape does not leave the page: it gives the
  // focus up, and the next Escape is the menu's again.
  double x0 = FakeMouse::X;
  run->h.KeyDown(int(Game::user->keyboard.right));
  Steps(6);
  run->h.KeyUp(int(Game::user->keyboard.right));
  EXPECT_DOUBLE_EQ(FakeMouse::X, x0);
  Key(27);
  EXPECT_FALSE(field->HasFocus());
  EXPECT_TRUE(Sys::hardInput->infocus());
  EXPECT_FALSE(field->CaretShown());
  EXPECT_EQ(Menu().now, Page::INFO);
  Key(27);
  EXPECT_EQ(Menu().now, 2);
  EXPECT_FALSE(field->OnStage());
  EXPECT_TRUE(Sys::hardInput->infocus());
}

TEST_F(TextField, CaretKeysEditAtTheCaret) {
  Place();
  ClickOn(field.get());
  Type("abcd");
  Key(37);  // left
  Key(37);
  Type("X");
  EXPECT_EQ(field->Text(), "abXcd");
  EXPECT_EQ(field->Caret(), 3);
  Key(8);  // backspace
  EXPECT_EQ(field->Text(), "abcd");
  Key(46);  // delete
  EXPECT_EQ(field->Text(), "abd");
  Key(36);  // home
  Type(">");
  Key(35);  // end
  Type("<");
  EXPECT_EQ(field->Text(), ">abd<");
  Key(36);
  Key(8);  // nothing before the caret
  Key(39);
  EXPECT_EQ(field->Caret(), 1);
  EXPECT_EQ(field->Text(), ">abd<");
  // A character of two units is stepped over and removed whole.
  field->SetText("a\xF0\x9F\x98\x80");
  EXPECT_EQ(field->Caret(), 3);
  Key(37);
  EXPECT_EQ(field->Caret(), 1);
  Key(46);
  EXPECT_EQ(field->Text(), "a");
}

TEST_F(TextField, TheLimitCutsTypedAndPastedText) {
  Place();
  field->max_chars = 4;
  ClickOn(field.get());
  Type("abcdef");
  EXPECT_EQ(field->Text(), "abcd");
  Key(8);
  Input::Get().SetClipboardText("12\r\n34");
  Key(86, true);  // Ctrl+V: line breaks never enter, the limit holds
  EXPECT_EQ(field->Text(), "abc1");
  field->SetText("");
  Key(45, false, true);  // Shift+Insert
  EXPECT_EQ(field->Text(), "1234");
  field->max_chars = 3;
  field->SetText("ab\xF0\x9F\x98\x80");  // the last character would need a fourth unit: left out whole
  EXPECT_EQ(field->Text(), "ab");
}

TEST_F(TextField, LongTextScrollsToKeepTheCaretInView) {
  Place(40, 20);
  ClickOn(field.get());
  Type("192.168.100.200:8080");
  std::string shown = field->Shown();
  EXPECT_LT(shown.size(), field->Text().size());
  EXPECT_EQ(field->Text().substr(field->Text().size() - shown.size()), shown);  // the end is in view
  Key(36);
  shown = field->Shown();
  EXPECT_EQ(field->Text().substr(0, shown.size()), shown);  // now the start
  Steps(1);
  // Drawn inside its box: the text never reaches past the right border.
  Rect2 box = field->GetBounds();
  EXPECT_LE(field->GetChildAt(2)->GetBounds().x + field->GetChildAt(2)->GetBounds().width, box.x + box.width);
}

TEST_F(TextField, TheVirtualCursorAndOtherClicksMoveTheFocus) {
  Place();
  Rect2 b = field->GetBounds();
  FakeClickFunction(b.x + 5, b.y + 5);
  EXPECT_TRUE(field->HasFocus());
  Rect2 w = Find("wiki")->GetBounds();
  FakeClickFunction(w.x + w.width / 2, w.y + w.height / 2);  // a button elsewhere takes the focus away
  EXPECT_FALSE(field->HasFocus());
  EXPECT_TRUE(Sys::hardInput->infocus());
  EXPECT_EQ(Menu().now, Page::WIKI);
}

TEST_F(TextField, LeavingTheStageWithTheFocusGivesTheKeysBack) {
  Place();
  ClickOn(field.get());
  ASSERT_FALSE(Sys::hardInput->infocus());
  Go(2);
  EXPECT_TRUE(Sys::hardInput->infocus());
  EXPECT_FALSE(field->HasFocus());
  Type("x");
  EXPECT_EQ(field->Text(), "");
}
