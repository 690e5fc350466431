#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/MenuBacker.h"
#include "menu/Page.h"
#include "menu/pages/MainMenuIniter.h"
#include "platform/device/Device.h"
#include "sys/fonts/RastTextField.h"

namespace {
using Pages = MenuWorld;

// A page of the test's own: a number of buttons, one of which leaves for another page from its own
// callback and then goes on using the page.
struct TallPage : DefaultPage {
  int buttons;
  int cleaned = 0;
  int after_leaving = 0;
  explicit TallPage(int n) : DefaultPage(0x123456), buttons(n) {}
  void Build() override {
    AddButton("leave", Call(&TallPage::Leave));
    for (int i = 1; i < buttons; ++i) AddButton("b" + std::to_string(i), nullptr);
  }
  void Leave(const std::string& name) {
    Game::mainMenu->GoToPage(2);
    after_leaving = keep ? keep->NumChildren() : -1;  // the page is gone from the screen, not from memory
  }
  void Clean() override { ++cleaned; }
};

MenuBacker* Backer() {
  return dynamic_cast<MenuBacker*>(Sys::screen->swf->back->GetChildByName("bckbck").get());
}
}  // namespace

TEST_F(Pages, EveryPageHasItsBackTarget) {
  const std::vector<std::pair<int, int>> table = {
      {1, 0},    {2, 0},     {4, 0},     {5, 2},     {6, 2},     {7, 5},    {8, 5},   {9, 2},
      {11, 9},   {12, 2},    {100, 2},   {101, 100}, {102, 100}, {103, 100}, {104, 100}, {10401, 104},
      {10402, 104}, {0, 0},  {3, 0},     {105, 0},   {-1, 0},    {77, 0}};
  for (auto [page, back] : table) {
    const SmallMenu::PageEntry* e = SmallMenu::Entry(page);
    EXPECT_EQ(e ? e->back : 0, back) << "page " << page;
  }
  // The pages of this build are shown with it, and the back key (Escape, through the hub and the menu's
  // input object) leads there.
  for (auto [page, back] : table) {
    if (!SmallMenu::HasPage(page) || page == 1 || page == 4) continue;
    Go(page);
    EXPECT_EQ(Menu().now, page);
    EXPECT_EQ(Menu().BackTarget(), back) << "page " << page;
    run->h.KeyPress(27);
    EXPECT_EQ(Menu().now, back == 0 ? page : back) << "back from page " << page;
  }
}

TEST_F(Pages, UnknownAndUnbuiltPagesShowTheMainPageWithoutBack) {
  for (int page : {3, 77, 105}) {
    Go(page);
    EXPECT_EQ(Menu().now, page);
    EXPECT_EQ(Menu().BackTarget(), 0);
    EXPECT_NE(dynamic_cast<MainMenuIniter*>(Menu().Current().get()), nullptr) << page;
    run->h.KeyPress(27);
    EXPECT_EQ(Menu().now, page);  // the main page ignores the back key
  }
  // The play and settings buttons stand enabled exactly when their pages are part of the build.
  Go(2);
  ASSERT_NE(Button("play"), nullptr);
  EXPECT_EQ(Button("play")->Enabled(), SmallMenu::HasPage(Page::PLAY));
  EXPECT_EQ(Button("settings")->Enabled(), SmallMenu::HasPage(Page::SETTINGS));
  EXPECT_TRUE(Button("exit")->Enabled());
}

TEST_F(Pages, ForcedBackTargetReplacesTheTablesOne) {
  Go(5);
  Menu().GoToPage(5, 12);
  EXPECT_EQ(Menu().BackTarget(), 12);
  Menu().GoToPage(5, 0);
  EXPECT_EQ(Menu().BackTarget(), 2);
}

TEST(PagesAtStart, UnderADebuggerRuntimeTheStartShowsTheMainPageOnEveryPlatform) {
  for (const char* platform : {"pc", "macos", "android", "ios"}) {
    for (bool debugger : {true, false}) {
      SCOPED_TRACE(std::string(platform) + (debugger ? " under a debugger" : ""));
      SysRun run;
      run.h.Options().folder_app.clear();  // the shipped data/
      run.h.Options().debugger_runtime = debugger;
      run.Start(platform);
      for (int i = 0; i < 60 && !Game::mainMenu; ++i) App::Get().Step();
      ASSERT_NE(Game::mainMenu, nullptr);
      EXPECT_EQ(Game::mainMenu->now, debugger ? 2 : 4);
      EXPECT_EQ(dynamic_cast<MainMenuIniter*>(Game::mainMenu->Current().get()) != nullptr, debugger);
    }
  }
}

TEST_F(Pages, ColumnIsCentredAndShrunkWhenTallerThanTheScreen) {
  auto short_page = DefaultPage::Make<TallPage>(3);
  EXPECT_DOUBLE_EQ(short_page->keep->scale_x, Ms());
  EXPECT_DOUBLE_EQ(short_page->keep->x, Sys::screen->width / 2.0);
  for (auto& item : short_page->keep->Children()) EXPECT_DOUBLE_EQ(item->x, -32);
  // 40 buttons of 18 + 1 menu pixels are far taller than the screen at the menu scale.
  auto tall = DefaultPage::Make<TallPage>(40);
  EXPECT_DOUBLE_EQ(tall->keep->scale_y, 0.75 * Ms());
  EXPECT_DOUBLE_EQ(tall->keep->y, Sys::screen->hight / 2.0 - tall->keep->Height() / 2);
  EXPECT_EQ(Swf().content->NumChildren(), 1);  // the second page replaced the first
  EXPECT_EQ(short_page->cleaned, 1);
}

TEST_F(Pages, PushScaleAndAddLastShapeTheMainColumn) {
  Go(2);
  auto* page = Menu().Current().get();
  ASSERT_NE(page, nullptr);
  auto& items = page->keep->Children();
  ASSERT_EQ(items.size(), 6u);  // title, tagline, play, editor, settings, exit
  DisplayObject& tagline = *items[1];
  DisplayObject& play = *items[2];
  DisplayObject& editor = *items[3];
  EXPECT_DOUBLE_EQ(play.scale_x, 1.02);
  EXPECT_DOUBLE_EQ(editor.scale_x, 1);
  EXPECT_DOUBLE_EQ(play.y - (tagline.y + tagline.Height()), 3);  // 1 + the 2 of AddLast
  EXPECT_DOUBLE_EQ(editor.y - (play.y + play.Height()), 1);
  EXPECT_EQ(play.name, "play");
  EXPECT_EQ(items[5]->name, "exit");
}

TEST_F(Pages, BackdropIsDrawnOnlyWhenItChanges) {
  Go(2);
  MenuBacker* b = Backer();
  ASSERT_NE(b, nullptr);
  DisplayObject* sheet = b->GetChildByName("backer").get();
  ASSERT_NE(sheet, nullptr);
  DisplayObject* band = b->Band()->GetChildAt(0).get();
  ASSERT_NE(band, nullptr);
  b->Shake(DefaultPage::BACKGROUND, 1);
  EXPECT_EQ(b->GetChildByName("backer").get(), sheet);
  EXPECT_EQ(b->Band()->GetChildAt(0).get(), band);
  b->Shake(DefaultPage::BACKGROUND, 0);  // the band alone changes
  EXPECT_EQ(b->GetChildByName("backer").get(), sheet);
  EXPECT_EQ(b->Band()->NumChildren(), 0);
  EXPECT_EQ(b->GetChildIndex(sheet), 0);

  // A fresh backdrop counts black as drawn: a black page draws no sheet.
  MenuBacker fresh;
  fresh.Shake(0, 0);
  EXPECT_EQ(fresh.GetChildByName("backer"), nullptr);

  // Through the drawing pass: the sheet's colour at the edge, the band (0x991717 at half over it) inside.
  Go(2);
  Steps(1);
  EXPECT_EQ(run->h.ReadPixel(2, Sys::screen->hight / 2), 0xFF570400u);
  uint32_t mid = run->h.ReadPixel(Sys::screen->width / 2, 3);
  EXPECT_NEAR(int((mid >> 16) & 255), (0x99 + 0x57) / 2, 1);
  EXPECT_NEAR(int((mid >> 8) & 255), (0x17 + 0x04) / 2, 1);
}

TEST_F(Pages, AButtonThatLeavesItsPageMidCallbackIsSafe) {
  auto page = DefaultPage::Make<TallPage>(2);
  std::weak_ptr<TallPage> weak = page;
  page.reset();  // only the screen holds it now
  ClickOn("leave");
  EXPECT_EQ(Menu().now, 2);
  EXPECT_TRUE(weak.expired());  // freed once the callback had returned
  // It ran to its end on a live page (ASan would catch the other case), whose Clean ran once.
  auto again = DefaultPage::Make<TallPage>(2);
  TallPage* p = again.get();
  ButtonX* leave = Button("leave");
  ASSERT_NE(leave, nullptr);
  leave->Click();
  EXPECT_EQ(p->cleaned, 1);
  EXPECT_EQ(p->after_leaving, 2);
}

TEST_F(Pages, ConsoleKeepsItsNewestLinesStackedFromTheTop) {
  Go(5);
  DisplayContainer* loader = Swf().Loader();
  int others = loader->NumChildren();
  const int count = 500;
  for (int i = 0; i < count; ++i) Menu().Console("line " + std::to_string(i));
  std::vector<RastTextField*> lines;
  for (auto& c : loader->Children())
    if (auto* t = dynamic_cast<RastTextField*>(c.get())) lines.push_back(t);
  ASSERT_EQ(lines.size(), SmallMenu::MAX_CONSOLE_LINES);
  EXPECT_EQ(loader->NumChildren(), others + int(SmallMenu::MAX_CONSOLE_LINES));
  EXPECT_EQ(lines.front()->GetText(), "line " + std::to_string(count - int(SmallMenu::MAX_CONSOLE_LINES)));
  EXPECT_EQ(lines.back()->GetText(), "line " + std::to_string(count - 1));
  double step = lines[1]->y - lines[0]->y;
  EXPECT_GT(step, 0);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(lines[i]->y - lines[i - 1]->y, step) << i;
  // The same place as the first lines had before any was dropped.
  const double top = lines[0]->y;
  lines.clear();
  Swf().CleanLoader();
  Menu().Console("a");
  Menu().Console("b");
  std::vector<double> fresh;
  for (auto& c : loader->Children())
    if (dynamic_cast<RastTextField*>(c.get())) fresh.push_back(c->y);
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_DOUBLE_EQ(top, fresh[0]);
}

TEST_F(Pages, ConsoleLinesOutliveThePage) {
  Go(5);
  Menu().Console("first");
  Menu().Console("second");
  DisplayContainer* loader = Swf().Loader();
  ASSERT_GE(loader->NumChildren(), 2);
  auto* second = loader->GetChildAt(loader->NumChildren() - 1).get();
  auto* first = loader->GetChildAt(loader->NumChildren() - 2).get();
  EXPECT_DOUBLE_EQ(second->scale_x, 2);
  EXPECT_GT(second->y, first->y);
  Go(2);
  EXPECT_TRUE(first->OnStage());
  EXPECT_EQ(static_cast<RastTextField*>(second)->GetText(), "second");
}
