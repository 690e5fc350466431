/*
 * Lays a pop-up with a rectangle of chosen size over a menu page and checks how it closes, what it
 * covers and where it stands. Pop-up and page share the content layer, so the pop-up has to be its
 * last child to lie on top. The counter in Clean shows that closing cleans up once.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/pops/MenuPop.h"

namespace {
using Pops = MenuWorld;

struct BigPop : MenuPop {
  double w, h;
  int cleaned = 0;
  BigPop(double width, double height) : w(width), h(height) {}
  void Build() override { keep->AddChild(std::make_shared<FilledRect>(w, h, 0x00FF00)); }
  void Clean() override { ++cleaned; }
};
}  // namespace

TEST_F(Pops, BackClosesThePopUpFirstAndThenLeavesThePage) {
  Go(Page::INFO);
  auto page = Menu().Current();
  auto pop = MenuPop::Make<BigPop>(40, 20);
  EXPECT_EQ(pop->Parent(), Swf().content.get());
  EXPECT_EQ(Swf().content->GetChildIndex(pop.get()), Swf().content->NumChildren() - 1);  // over the page
  EXPECT_DOUBLE_EQ(pop->keep->scale_x, Ms());
  run->h.KeyPress(27);
  EXPECT_EQ(pop->Parent(), nullptr);
  EXPECT_EQ(pop->cleaned, 1);
  EXPECT_EQ(Menu().now, Page::INFO);
  EXPECT_EQ(Menu().Current(), page);
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, 2);
  pop->Close();  // closed once: a second close does nothing
  EXPECT_EQ(pop->cleaned, 1);
}

TEST_F(Pops, TheDimmedAreaTakesEveryPointerClick) {
  Go(Page::INFO);
  Steps(1);
  auto pop = MenuPop::Make<BigPop>(10, 10);
  // The click goes to the button's position, not to the button itself, so whatever lies on top
  // there receives it.
  ClickOn("wiki");  // under the backdrop
  EXPECT_EQ(Menu().now, Page::INFO);
  Steps(1);
  uint32_t dimmed = run->h.ReadPixel(2, 2);
  // 0x3D0300 at 0.85 over the page's sheet 0x570400.
  EXPECT_NEAR(int((dimmed >> 16) & 255), int(0x3D * 0.85 + 0x57 * 0.15), 1);
  // A page switch takes the pop-up with it.
  Go(2);
  EXPECT_EQ(pop->cleaned, 1);
}

TEST_F(Pops, ContentLargerThanTheScreenIsCentredUnscaled) {
  const int sw = Sys::screen->width, sh = Sys::screen->hight;
  auto pop = MenuPop::Make<BigPop>(sw, sh);  // menu pixels: several times the screen
  EXPECT_DOUBLE_EQ(pop->keep->scale_x, Ms());
  // Overhangs both sides equally: width 800 at scale 3 gives 400 - 1200 = -800.
  EXPECT_DOUBLE_EQ(pop->keep->x, sw / 2.0 - sw * Ms() / 2);
  EXPECT_DOUBLE_EQ(pop->keep->y, sh / 2.0 - sh * Ms() / 2);
  EXPECT_DOUBLE_EQ(pop->back->Width(), sw);
}
