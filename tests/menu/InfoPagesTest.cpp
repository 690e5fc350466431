#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "menu/pages/CreditsPage.h"
#include "menu/pages/Disclaimer.h"
#include "menu/pages/LocalBrowser.h"
#include "menu/pages/Logos.h"
#include "platform/display/Clip.h"
#include "platform/files/FileSystem.h"
#include "sys/Lan.h"
#include "sys/Utf16.h"
#include "sys/fonts/RastTextField.h"

namespace {
// A smaller screen keeps the long slide show quick to draw.
struct InfoPages : MenuWorld {
  void Configure(HeadlessOptions& o) override {
    o.screen_width = 960;
    o.screen_height = 600;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (auto& c : Menu().Current()->keep->Children()) out.push_back(static_cast<RastTextField*>(c.get())->GetText());
    return out;
  }
  int Frames(double ms) { return int(ms / (1000.0 / 60)) + 1; }
};

size_t Units(const std::string& s) { return Utf16::ToUtf16(s).size(); }
}  // namespace

TEST_F(InfoPages, StartNoticeThenLogoThenMainPage) {
  // The ordinary start asked for page 4.
  EXPECT_EQ(Menu().now, Page::BEGINS);
  ASSERT_NE(dynamic_cast<Disclaimer*>(Menu().Current().get()), nullptr);
  EXPECT_EQ(Menu().BackTarget(), 0);
  run->h.KeyPress(27);  // nothing shortens it
  EXPECT_EQ(Menu().now, Page::BEGINS);
  EXPECT_DOUBLE_EQ(Menu().Current()->keep->GetChildAt(0)->scale_x, 1.5);
  int frames = 2;
  while (Menu().now == Page::BEGINS && frames < 200) {
    Steps(1);
    ++frames;
  }
  EXPECT_NEAR(frames, Frames(Disclaimer::SHOW_MS), 3);
  ASSERT_EQ(Menu().now, Page::LOGOS);
  auto* logos = dynamic_cast<Logos*>(Menu().Current().get());
  ASSERT_NE(logos, nullptr);
  std::shared_ptr<Clip> clip = logos->LogoClip();
  ASSERT_TRUE(clip && clip->OnStage());
  EXPECT_GT(clip->NumFrames(), 1);
  EXPECT_DOUBLE_EQ(clip->x, Sys::screen->width / 2.0);
  EXPECT_DOUBLE_EQ(clip->scale_x, Ms());
  int shown = 0;
  while (Menu().now == Page::LOGOS && shown < 400) {
    Steps(1);
    ++shown;
  }
  EXPECT_EQ(Menu().now, 2);
  EXPECT_NEAR(shown, Frames(1000.0 * clip->NumFrames() / Logos::FPS), 4);
  EXPECT_FALSE(clip->OnStage());
}

TEST_F(InfoPages, CreditsRunThroughEveryEntryAndEndOnTheTitle) {
  Go(Page::CREDITS);
  const auto& groups = CreditsPage::List();
  ASSERT_EQ(groups.size(), 6u);
  const std::vector<size_t> counts = {1, 1, 1, 1, 5, 28};
  for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i].entries.size(), counts[i]);
  auto* page = dynamic_cast<CreditsPage*>(Menu().Current().get());
  ASSERT_NE(page, nullptr);
  // The first group has one entry: one slide of 50 ms per character of title and entry, plus a second.
  EXPECT_DOUBLE_EQ(page->SlideMs(), 50.0 * (Units(Lan::Go("developer")) + Units(groups[0].entries[0])) + 1000);
  std::vector<std::vector<std::string>> slides;
  while (!page->Finished() && slides.size() < 40) {
    slides.push_back(Lines());
    const double ms = page->SlideMs();
    for (int i = 0; i < Frames(ms) + 1 && slides.back() == Lines() && !page->Finished(); ++i) Steps(1);
  }
  ASSERT_TRUE(page->Finished());
  // Every slide starts with its group's title; the entries come in order, none left out or repeated.
  size_t g = 0, e = 0;
  int alfa_slides = 0;
  for (const auto& lines : slides) {
    while (g < groups.size() && e == groups[g].entries.size()) ++g, e = 0;
    ASSERT_LT(g, groups.size());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Lan::Go(groups[g].title));
    if (groups[g].title == "alfa testers") ++alfa_slides;
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], groups[g].entries[e++]);
  }
  EXPECT_EQ(g, groups.size() - 1);
  EXPECT_EQ(e, groups.back().entries.size());
  EXPECT_GT(alfa_slides, 1);  // too long for one screen
  // The title stays.
  Steps(300);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"<grubwick>"}));
  DisplayObject& title = *Menu().Current()->keep->GetChildAt(0);
  Rect2 b = title.GetBounds();
  EXPECT_NEAR(b.x + b.width / 2, Sys::screen->width / 2.0, Ms());
  EXPECT_NEAR(b.y + b.height / 2, Sys::screen->hight / 2.0, Ms());
}

TEST_F(InfoPages, LeavingTheCreditsStopsTheShow) {
  Go(Page::CREDITS);
  auto page = std::dynamic_pointer_cast<CreditsPage>(Menu().Current());
  ASSERT_NE(page, nullptr);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::INFO);
  auto lines = page->keep->NumChildren();
  Steps(Frames(page->SlideMs()) + 5);
  EXPECT_EQ(page->keep->NumChildren(), lines);  // no slide was shown after the page left
  EXPECT_EQ(Menu().now, Page::INFO);
}

TEST_F(InfoPages, WikiOpensInTheBrowserUnderBackAndClose) {
  Go(Page::WIKI);
  auto* page = dynamic_cast<LocalBrowser*>(Menu().Current().get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Address(), LocalBrowser::WikiAddress());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], LocalBrowser::WikiAddress());
  ButtonX* close = Button("close");
  ASSERT_NE(close, nullptr);
  EXPECT_DOUBLE_EQ(close->x + close->Width(), Sys::screen->width - Ms());
  EXPECT_DOUBLE_EQ(page->ViewTop(), close->Height() + 2 * Ms());
  Steps(1);
  EXPECT_EQ(run->h.ReadPixel(Sys::screen->width / 2, Sys::screen->hight - 3), 0xFFCCCCCCu);
  ClickOn("back");  // no history: nothing happens
  EXPECT_EQ(Menu().now, Page::WIKI);
  ClickOn("close");
  EXPECT_EQ(Menu().now, Page::INFO);
  Go(Page::WIKI);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::INFO);
  EXPECT_EQ(DefaultPage::Make<LocalBrowser>("ftp://x.example/")->Address(), "ftp://x.example/");
  EXPECT_EQ(opened.size(), 2u);  // an address that is no web address is not opened
}

// The logo page with a clip of the test's own making.
struct OwnLogo : MenuWorld {
  TempFolder app;
  void Configure(HeadlessOptions& o) override {
    FileSystem::CopyTree(GW_SOURCE_DATA_DIR, app.path);
    o.folder_app = app.path;
  }
  std::string Clip() { return app.path + Logos::CLIP; }
};

TEST_F(OwnLogo, ASingleFrameClipEndsAfterItsFirstFrame) {
  for (const std::string& f : FileSystem::List(Clip()))
    if (f != "01.png") FileSystem::Remove(Clip() + f);
  Go(Page::LOGOS);
  ASSERT_EQ(dynamic_cast<Logos*>(Menu().Current().get())->LogoClip()->NumFrames(), 1);
  Steps(1);
  EXPECT_EQ(Menu().now, 2);
}

TEST_F(OwnLogo, AMissingClipDoesNotHoldTheStartUp) {
  FileSystem::Remove(Clip());
  Go(Page::LOGOS);
  EXPECT_EQ(Menu().now, Page::LOGOS);
  Steps(2);
  EXPECT_EQ(Menu().now, 2);
  EXPECT_TRUE(run->Count("has no frames") == 1);
}
