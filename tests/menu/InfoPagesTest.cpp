#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "menu/pages/CreditsPage.h"
#include "menu/pages/Disclaimer.h"
#include "menu/pages/LocalBrowser.h"
#include "menu/pages/Logos.h"
#include "menu/web/WebView.h"
#include "platform/display/Clip.h"
#include "platform/files/FileSystem.h"
#include "sys/Lan.h"
#include "sys/Utf16.h"
#include "support/StandInService.h"
#include "sys/fonts/RastTextField.h"

namespace {
// A smaller screen keeps the long slide show quick to draw.
struct InfoPages : MenuWorld {
  void Configure(HeadlessOptions& o) override {
    o.screen_width = 960;
    o.screen_height = 600;
  }
  // The texts of the current page's children. The cast is unchecked, so this is for pages whose
  // keep holds nothing but text fields, as the credits do.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (auto& c : Menu().Current()->keep->Children()) out.push_back(static_cast<RastTextField*>(c.get())->GetText());
    return out;
  }
  // Frames needed to cover a time at 60 a second, rounded down plus one: 1010 ms / 16.67 = 60.6
  // gives 61.
  int Frames(double ms) { return int(ms / (1000.0 / 60)) + 1; }
};

// Length in UTF-16 units, not bytes, since slide times are counted that way: an accented letter
// may take 2 bytes in UTF-8 but is one unit.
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
  // The limit of 200 frames turns a notice that does not end into a failed page check below
  // instead of an endless loop.
  while (Menu().now == Page::BEGINS && frames < 200) {
    Steps(1);
    ++frames;
  }
  EXPECT_NEAR(frames, Frames(Disclaimer::SHOW_MS), 3);
  ASSERT_EQ(Menu().now, Page::LOGOS);
  auto* logos = dynamic_cast<Logos*>(Menu().Current().get());
  ASSERT_NE(logos, nullptr);
  // Held here so that the clip can still be asked, after the page has gone, whether it left the
  // stage.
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
  // The clip plays through once: its frame count over Logos::FPS gives its seconds, which are
  // converted to frames of the run.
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
    // Read before stepping, because the time belongs to the slide now shown and depends on its
    // text.
    const double ms = page->SlideMs();
    // Steps until the text changes or the slide's time is over. A slide that stayed too long would
    // be recorded twice and fail the order check below.
    for (int i = 0; i < Frames(ms) + 1 && slides.back() == Lines() && !page->Finished(); ++i) Steps(1);
  }
  ASSERT_TRUE(page->Finished());
  // Every slide starts with its group's title; the entries come in order, none left out or repeated.
  size_t g = 0, e = 0;
  int alfa_slides = 0;
  // g is the group being read and e its next entry. A group moves on once all its entries were
  // seen, so a long group may spread over several slides, each starting with the same title again.
  for (const auto& lines : slides) {
    while (g < groups.size() && e == groups[g].entries.size()) ++g, e = 0;
    ASSERT_LT(g, groups.size());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Lan::Go(groups[g].title));
    if (groups[g].title == "alfa testers") ++alfa_slides;
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], groups[g].entries[e++]);
  }
  // The step to a next group happens at the start of a slide, so after the last slide g still
  // points at the last group, 5, and e equals its entry count, 28.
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
  // Sharing the page keeps it alive after the menu leaves it, so that its content can be watched.
  auto page = std::dynamic_pointer_cast<CreditsPage>(Menu().Current());
  ASSERT_NE(page, nullptr);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::INFO);
  auto lines = page->keep->NumChildren();
  // Waits longer than one slide takes, so a timer left running would have changed the content by
  // then.
  Steps(Frames(page->SlideMs()) + 5);
  EXPECT_EQ(page->keep->NumChildren(), lines);  // no slide was shown after the page left
  EXPECT_EQ(Menu().now, Page::INFO);
}

TEST_F(InfoPages, WikiShowsItsWebViewUnderBackAndClose) {
  Go(Page::WIKI);
  auto* page = dynamic_cast<LocalBrowser*>(Menu().Current().get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Address(), LocalBrowser::WikiAddress());
  ButtonX* close = Button("close");
  ASSERT_NE(close, nullptr);
  EXPECT_DOUBLE_EQ(close->x + close->Width(), Sys::screen->width - Ms());
  EXPECT_DOUBLE_EQ(page->ViewTop(), close->Height() + 2 * Ms());
  std::shared_ptr<WebView> view = page->View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->OnStage());
  // The view takes the full width and reaches from below the buttons down to the bottom of the
  // screen.
  Rect2 port{view->x, view->y, view->ViewWidth(), view->ViewHeight()};
  EXPECT_DOUBLE_EQ(port.x, 0);
  EXPECT_DOUBLE_EQ(port.y, page->ViewTop());
  EXPECT_DOUBLE_EQ(port.width, Sys::screen->width);
  EXPECT_DOUBLE_EQ(port.y + port.height, Sys::screen->hight);
  EXPECT_TRUE(opened.empty());  // nothing goes to the system browser
  Steps(1);
  EXPECT_EQ(run->h.ReadPixel(Sys::screen->width / 2, Sys::screen->hight - 3), 0xFFCCCCCCu);
  ClickOn("back");  // no history: nothing happens
  EXPECT_EQ(Menu().now, Page::WIKI);
  ClickOn("close");
  EXPECT_EQ(Menu().now, Page::INFO);
  EXPECT_TRUE(view->Disposed());
  EXPECT_FALSE(view->Loading());  // the wiki's load was dropped
  Go(Page::WIKI);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::INFO);
  // The page keeps the address it was given unchanged, even one with a scheme the view cannot
  // load.
  EXPECT_EQ(DefaultPage::Make<LocalBrowser>("ftp://x.example/")->Address(), "ftp://x.example/");
}

namespace {
// Page 8 over pages of a local stand-in site.
struct WikiSite : InfoPages {
  StandInService site;
  // Belongs to the menu, so it is to be used only while the page is open; the view is shared and
  // can be examined after closing.
  LocalBrowser* page = nullptr;
  std::shared_ptr<WebView> view;

  // Has to run before the other helpers, which use the page and view it sets.
  void Open() {
    Go(Page::WIKI);
    page = dynamic_cast<LocalBrowser*>(Menu().Current().get());
    ASSERT_NE(page, nullptr);
    view = page->View();
    ASSERT_NE(view, nullptr);
  }
  std::string At(const std::string& path) { return site.Url() + "/site/" + path; }
  // Answers come over a real connection, so the limit is clock time and not a number of frames.
  // The short sleep gives the server time to work; false means the limit passed.
  bool StepUntil(const std::function<bool()>& done, int ms = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Steps(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Show(const std::string& path) {
    view->Load(At(path));
    // A failed load leaves the old address in place, so waiting for the new one as well as for the
    // end of loading proves that the page arrived. The extra step then draws it before pixels are
    // read.
    ASSERT_TRUE(StepUntil([&] { return view->Address() == At(path) && !view->Loading(); }));
    Steps(1);
  }
  RastTextField* FieldOf(WebBlock::Kind kind) {
    // Blocks and fields run in parallel: field i shows block i. Null when the page has no block of
    // that kind.
    for (size_t i = 0; i < view->Blocks().size(); ++i)
      if (view->Blocks()[i].kind == kind) return view->Fields()[i].get();
    return nullptr;
  }
  // Pixels of exactly that colour the last frame drew inside a stage rectangle.
  int PixelsOf(uint32_t rgb, Rect2 r) {
    Picture shot = run->h.Snapshot();
    int n = 0;
    // Edges are cut to whole pixels: a rectangle from 10.6 to 14.2 covers rows 10 to 13.
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
      for (int x = int(r.x); x < int(r.x + r.width); ++x) n += shot.GetPixel32(x, y) == (0xFF000000u | rgb);
    return n;
  }
};
}  // namespace

TEST_F(WikiSite, LinksLoadTheirPageAndBackReturns) {
  site.Page("one", "<h1>Wiki</h1><p>The first page.</p><p><a href=\"two\">Second page</a></p>");
  site.Page("two", "<h2>Two</h2><p>Here.</p>");
  Open();
  Show("one");
  RastTextField* heading = FieldOf(WebBlock::HEADING);
  RastTextField* link = FieldOf(WebBlock::LINK);
  ASSERT_NE(heading, nullptr);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(heading->GetText(), "Wiki");
  EXPECT_EQ(view->Blocks()[1].text, "The first page.");
  Rect2 h = heading->GetBounds(), l = link->GetBounds();
  EXPECT_GE(h.y, page->ViewTop());
  EXPECT_GT(PixelsOf(WebView::HEADING_COLOR, h), 0);
  EXPECT_GT(PixelsOf(WebView::LINK_COLOR, l), 0);
  // Shows that the counts above tell the colours apart: the heading holds no pixel in the link
  // colour.
  EXPECT_EQ(PixelsOf(WebView::LINK_COLOR, h), 0);
  EXPECT_GT(PixelsOf(WebView::TEXT_COLOR, view->Fields()[1]->GetBounds()), 0);

  ClickOn("back");  // the first page: nothing happens
  Steps(2);
  EXPECT_EQ(Menu().now, Page::WIKI);
  EXPECT_FALSE(view->Loading());
  EXPECT_EQ(view->Address(), At("one"));

  ClickOn(link);
  ASSERT_TRUE(StepUntil([&] { return view->Address() == At("two"); }));
  EXPECT_EQ(view->Blocks()[0].text, "Two");
  EXPECT_TRUE(view->CanGoBack());
  ClickOn("back");
  ASSERT_TRUE(StepUntil([&] { return view->Address() == At("one"); }));
  // Going back uses up the history entry and does not add the page just left.
  EXPECT_FALSE(view->CanGoBack());
  EXPECT_EQ(Menu().now, Page::WIKI);
}

TEST_F(WikiSite, LoadErrorsAreIgnored) {
  site.Page("one", "<p>Still here</p>");
  std::string down;
  {
    // Started just to obtain an address at which nothing answers once this block ends and the
    // service is gone.
    StandInService gone;
    down = gone.Url() + "/site/one";
  }
  Open();
  Show("one");
  // Four ways to fail: a page the server does not have, a server that is gone, a scheme that is
  // not loaded, and an address without a scheme.
  for (const std::string& address : {At("missing"), down, std::string("ftp://127.0.0.1/one"), std::string("wiki")}) {
    // The log keeps earlier errors, so each round waits for one more than there were before.
    const int errors = run->Count("Web view load error");
    view->Load(address);
    ASSERT_TRUE(StepUntil([&] { return run->Count("Web view load error") > errors; })) << address;
    EXPECT_FALSE(view->Loading());
    EXPECT_EQ(view->Address(), At("one")) << address;
    ASSERT_EQ(view->Blocks().size(), 1u);
    EXPECT_EQ(Menu().now, Page::WIKI);
  }
  // None of the failed loads entered the history.
  EXPECT_FALSE(view->CanGoBack());
}

TEST_F(WikiSite, ClosingDisposesOfTheViewAndNoAnswerReachesIt) {
  site.Page("one", "<p>Late</p>");
  // The answer takes 300 ms, so the view is closed while it is still on its way. The 600 ms of
  // stepping below then run past its arrival.
  site.PageDelay(300);
  Open();
  view->Load(At("one"));
  Steps(2);
  EXPECT_TRUE(view->Loading());
  ClickOn("close");
  EXPECT_EQ(Menu().now, Page::INFO);
  EXPECT_TRUE(view->Disposed());
  EXPECT_FALSE(view->OnStage());
  EXPECT_FALSE(view->Loading());
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  while (std::chrono::steady_clock::now() < end) Steps(1);
  EXPECT_TRUE(view->Address().empty());
  EXPECT_TRUE(view->Blocks().empty());
  view->Load(At("one"));  // a disposed view loads nothing
  EXPECT_FALSE(view->Loading());
}

TEST_F(WikiSite, ALongPageIsClippedToTheViewportAndScrolls) {
  std::string html = "<h1>Top</h1>";
  for (int i = 0; i < 80; ++i) html += "<p>Line number " + std::to_string(i) + " of a long page</p>";
  site.Page("long", html);
  Open();
  Show("long");
  ASSERT_GT(view->ContentHeight(), view->ViewHeight());
  // Every glyph shown lies inside the viewport; the page runs past it.
  auto all_inside = [&] {
    // Counts the visible glyphs, or gives -1 as soon as one lies outside the view. A result above
    // 0 therefore means both that something is shown and that it all fits; 0.01 allows for
    // rounding.
    int shown = 0;
    for (auto& f : view->Fields()) {
      if (!f->visible) continue;
      for (auto& g : f->Children()) {
        if (!g->visible) continue;
        Rect2 b = g->GetBounds();
        if (b.y < page->ViewTop() - 0.01 || b.y + b.height > Sys::screen->hight + 0.01) return -1;
        ++shown;
      }
    }
    return shown;
  };
  EXPECT_GT(all_inside(), 0);
  EXPECT_FALSE(view->Fields().back()->visible);
  EXPECT_TRUE(view->Fields().front()->visible);
  run->h.PointerMove(Sys::screen->width / 2, Sys::screen->hight / 2);
  // A negative turn moves down the page, so the first field leaves the view.
  run->h.Wheel(-3);
  Steps(1);
  EXPECT_GT(view->Scroll(), 0);
  EXPECT_GT(all_inside(), 0);
  EXPECT_FALSE(view->Fields().front()->visible);
  run->h.Wheel(-100000);  // no further than the page's end
  Steps(1);
  // Far too large a turn stops where the last line meets the lower edge, at content height less
  // view height.
  EXPECT_DOUBLE_EQ(view->Scroll(), view->ContentHeight() - view->ViewHeight());
  EXPECT_TRUE(view->Fields().back()->visible);
  EXPECT_GT(all_inside(), 0);
  // Nothing of the page is drawn over the buttons' band.
  EXPECT_EQ(PixelsOf(WebView::TEXT_COLOR, {0, page->ViewTop() - Ms(), double(Sys::screen->width), Ms()}), 0);
}

// The logo page with a clip of the test's own making.
struct OwnLogo : MenuWorld {
  // The tests delete files of the clip, so they work on their own copy of the data folder.
  TempFolder app;
  void Configure(HeadlessOptions& o) override {
    FileSystem::CopyTree(GW_SOURCE_DATA_DIR, app.path);
    o.folder_app = app.path;
  }
  std::string Clip() { return app.path + Logos::CLIP; }
};

TEST_F(OwnLogo, ASingleFrameClipEndsAfterItsFirstFrame) {
  // Leaves a single picture in the clip's folder, so the clip has just one frame.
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
  // The page still opens without its clip and leaves within the next two steps, so the start goes
  // on to the main page.
  EXPECT_EQ(Menu().now, Page::LOGOS);
  Steps(2);
  EXPECT_EQ(Menu().now, 2);
  // Exactly one report, so the missing frames are not logged again on the following steps.
  EXPECT_TRUE(run->Count("has no frames") == 1);
}
