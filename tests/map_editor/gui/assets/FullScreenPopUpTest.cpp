#include "map_editor/gui/assets/FullScreenPopUp.h"

#include <gtest/gtest.h>

#include "../../EditorWorld.h"
#include "map_editor/gui/assets/TextAndButtonsWindow.h"
#include "sys/Lan.h"
#include "sys/SwfStage.h"

namespace {
using EditorPopUps = EditorWorld;

// A pop-up that reports the content area it was handed.
struct Probe : FullScreenPopUp {
  explicit Probe(const std::string& head) : FullScreenPopUp(head) {}
  int filled = 0;
  void FillKeep() override { ++filled; }
};
}  // namespace

TEST_F(EditorPopUps, TheFrameCoversTheEditorAndCentresItsPanel) {
  const int ew = Game::screen->editor_width, eh = Game::screen->editor_hight;
  const int pw = int(ew - eh * 0.1 - 16), ph = int(eh * 0.9 - 16);
  struct Case {
    const char* headline;
  } cases[] = {{""}, {"ed_rooms"}};
  for (const Case& c : cases) {
    auto p = FullScreenPopUp::Make<Probe>(c.headline);
    EXPECT_EQ(p->Parent(), Swf().overlay.get());
    EXPECT_DOUBLE_EQ(p->scale_x, Es());
    EXPECT_EQ(p->filled, 1);
    EXPECT_EQ(p->w, pw - 4);
    EXPECT_EQ(p->half_w, (pw - 2) / 2);
    EXPECT_EQ(p->half_h, (ph - 2) / 2);
    const double panel_x = ew / 2.0 - pw / 2.0, panel_y = eh / 2.0 - ph / 2.0;
    EXPECT_DOUBLE_EQ(p->keeper->x, panel_x + 2);
    DisplayObject* close = Find(p.get(), "close");
    ASSERT_NE(close, nullptr);
    EXPECT_DOUBLE_EQ(close->x, panel_x + pw + 1);
    EXPECT_DOUBLE_EQ(close->y, panel_y - 17);
    if (std::string(c.headline).empty()) {
      EXPECT_EQ(p->h, ph - 4);
      EXPECT_DOUBLE_EQ(p->keeper->y, panel_y + 2);
    } else {
      const double hh = p->GetChildAt(p->NumChildren() - 1)->Height();
      EXPECT_EQ(p->h, int(ph - hh - 6));
      EXPECT_DOUBLE_EQ(p->keeper->y, panel_y + 2 + hh + 2);
    }
    p->RemoveFromParent();
  }
}

TEST_F(EditorPopUps, TheMessageWindowAnswersWithoutClosingAndTheSheetTakesStrayClicks) {
  int map_clicks = 0;
  Ed().joints.map_click = [&](const Rect2&, const Rect2&) { ++map_clicks; };
  std::vector<std::string> answers;
  auto w = TextAndButtonsWindow::Make("ed_cln_wrn", {"yes", "no"}, [&](const std::string& a) { answers.push_back(a); });
  Steps();
  DisplayObject* yes = Find(w.get(), "yes");
  DisplayObject* no = Find(w.get(), "no");
  ASSERT_TRUE(yes && no);
  EXPECT_DOUBLE_EQ(no->x - yes->x, 41);
  EXPECT_DOUBLE_EQ(yes->Parent()->y, w->h + 18 - 20);  // the row stands at the bottom of the area
  EXPECT_EQ(w->keeper->NumChildren(), 2);  // the row and the text
  auto* text = dynamic_cast<RastTextField*>(w->keeper->GetChildAt(1).get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), Lan::BigGo("ed_cln_wrn"));
  ClickOn(no);
  EXPECT_EQ(answers, (std::vector<std::string>{"no"}));
  EXPECT_TRUE(w->OnStage());  // the answer's callback decides what goes
  // A click on the dark sheet outside the panel reaches nothing under it.
  run->h.Click(4, Sys::screen->hight / 2.0);
  run->h.Click(Sys::screen->width / 2.0, Sys::screen->hight - 6.0);
  EXPECT_EQ(map_clicks, 0);
  EXPECT_EQ(answers.size(), 1u);
  // Keys still reach the editor while it is open.
  Key(68);
  EXPECT_EQ(R().x, 2);
  // The close button closes without an answer.
  ClickOn(Find(w.get(), "close"));
  EXPECT_FALSE(w->OnStage());
  EXPECT_EQ(answers.size(), 1u);
  // Without buttons the text may use the whole height; the callback closes the topmost window.
  auto bare = TextAndButtonsWindow::Make("ed_exit_wrn", {}, nullptr);
  EXPECT_EQ(bare->h, int(Game::screen->editor_hight * 0.9 - 16) - 4);
  TextAndButtonsWindow::CloseTop();
  EXPECT_EQ(Swf().overlay->NumChildren(), 0);
}

TEST_F(EditorPopUps, APopUpOutlastsARebuildOfTheEditorButNotTheScreenSwitch) {
  auto w = TextAndButtonsWindow::Make("ed_exit_wrn", {"ed_stay"}, nullptr);
  Ed().OpenMap();  // empties back and content
  EXPECT_TRUE(w->OnStage());
  Swf().Clean();
  EXPECT_TRUE(w->OnStage());
  Ed().Events("exit");  // nothing to lose: leaves at once
  ASSERT_TRUE(WaitFor([] { return Game::mainMenu != nullptr; }));
  EXPECT_FALSE(w->OnStage());
  EXPECT_EQ(Swf().overlay->NumChildren(), 0);
}
