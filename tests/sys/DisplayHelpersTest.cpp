/*
 * Checks the small display helpers on a headless stage: blinking, grid layout, play and click
 * listeners, and snapshots of display objects. Time moves only when a test steps frames, so each
 * expected value belongs to an exact frame. Several helpers are bound to the stage: once their
 * object leaves it, the blink ends or the callback is dropped, and the tests check this by
 * removing the object and in some cases adding it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "support/Headless.h"
#include "sys/AddClickListnerEvent.h"
#include "sys/AddOnPlayListner.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/BlinkDo.h"
#include "sys/FilledRectangle.h"
#include "sys/GridSprite.h"

namespace {
struct Helpers : ::testing::Test {
  Headless h;
  void SetUp() override { ASSERT_TRUE(h.Start()); }
  // Opacity after each 50 ms period: three frames of 1000 / 60 ms each.
  std::vector<double> Periods(const DisplayObjectPtr& o, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
      h.StepFrames(3);
      out.push_back(o->alpha);
    }
    return out;
  }
};
}  // namespace

TEST_F(Helpers, BlinkDimsCountTimesAndEndsAtOne) {
  auto o = std::make_shared<FilledRectangle>(4, 4);
  h.GetStage().AddChild(o);
  // Braces are needed here: BlinkDo(o); would be read as the declaration of a new variable named
  // o.
  BlinkDo{o};
  EXPECT_DOUBLE_EQ(o->alpha, 0.5);
  // The first dim is set at once, before any frame. The periods then show four more, five dims in
  // all, and alpha stays at 1 from the ninth period on.
  EXPECT_EQ(Periods(o, 10), (std::vector<double>{0.95, 0.5, 0.95, 0.5, 0.95, 0.5, 0.95, 0.5, 1, 1}));

  BlinkDo(o, 50, 1);  // one dim period, then straight back to 1
  EXPECT_EQ(Periods(o, 2), (std::vector<double>{1, 1}));

  BlinkDo(o, 50, 3, 0.95);  // a low of 0.9 or more becomes 0.5
  EXPECT_DOUBLE_EQ(o->alpha, 0.5);
  BlinkDo(o, 50, 100, 0.1);  // already blinking: left alone
  EXPECT_DOUBLE_EQ(o->alpha, 0.5);
  h.StepFrames(3);
  o->alpha = 1;  // set from outside: the blink ends at its next tick
  EXPECT_EQ(Periods(o, 3), (std::vector<double>{1, 1, 1}));

  BlinkDo(o, 50, 0);  // endless until the object leaves the stage
  Periods(o, 20);
  EXPECT_LT(o->alpha, 1);
  o->RemoveFromParent();
  EXPECT_DOUBLE_EQ(o->alpha, 1);
}

TEST_F(Helpers, GridPlacesByTheFirstObjectsCell) {
  std::vector<DisplayObjectPtr> list;
  for (int i = 0; i < 5; ++i) list.push_back(std::make_shared<FilledRectangle>(10, 10));
  GridSprite g(list, 2, 2);
  ASSERT_EQ(g.NumChildren(), 5);
  // Each step is the first object's size plus the gap, 10 + 2 = 12. Five objects in two columns
  // need a third row at y 24.
  const double want[5][2] = {{0, 0}, {12, 0}, {0, 12}, {12, 12}, {0, 24}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(g.GetChildAt(i)->x, want[i][0]);
    EXPECT_DOUBLE_EQ(g.GetChildAt(i)->y, want[i][1]);
  }
  // A rebuild replaces the old children. Without a gap argument the step is the bare height, so
  // the second object sits at y 10.
  g.BuildGrid({list[0], list[1]}, 1);
  EXPECT_EQ(g.NumChildren(), 2);
  EXPECT_DOUBLE_EQ(list[1]->y, 10);
  g.BuildGrid({});
  EXPECT_EQ(g.NumChildren(), 0);
  GridSprite none(list, 0);  // no columns: left empty by the constructor
  EXPECT_EQ(none.NumChildren(), 0);
}

TEST_F(Helpers, PlayListenerCallsOnceAtTheLastFrameAndNeverAfterLeavingTheStage) {
  auto tex = Texture::FromPicture(Picture(2, 2, 0xFFFFFFFF));
  auto one = std::make_shared<Clip>(std::vector<Clip::Frame>{{tex}}, 60);
  auto three = std::make_shared<Clip>(std::vector<Clip::Frame>{{tex}, {tex}, {tex}}, 60);
  auto gone = std::make_shared<Clip>(std::vector<Clip::Frame>{{tex}, {tex}, {tex}}, 60);
  for (auto& c : {one, three, gone}) {
    h.GetStage().AddChild(c);
    c->Play();
  }
  int a = 0, b = 0, c = 0;
  AddOnPlayListner(one, [&] { ++a; });
  AddOnPlayListner(three, [&] { ++b; });
  AddOnPlayListner(gone, [&] { ++c; });
  gone->RemoveFromParent();
  h.StepFrames(1);
  // The single-frame clip is at its last frame after one step, while the three-frame clip still
  // has frames to go.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  h.StepFrames(10);
  // Coming back to the stage does not revive the listener, so c is still 0 after ten more frames.
  h.GetStage().AddChild(gone);
  h.StepFrames(10);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);
}

TEST_F(Helpers, ClickCallbackWithOrWithoutTheEventUntilTheSpriteLeaves) {
  auto s = std::make_shared<FilledRectangle>(20, 20, 0xFF0000);
  s->x = 10;
  s->y = 10;
  h.GetStage().AddChild(s);
  int plain = 0;
  std::vector<double> xs;
  AddClickListnerEvent(s, [&] { ++plain; });
  AddClickListnerEvent(s, [&](DisplayEvent& e) { xs.push_back(e.local_x); });
  h.Click(15, 15);
  EXPECT_EQ(plain, 1);
  // The event carries the sprite's own coordinates: stage x 15 less the sprite's x 10 is 5.
  EXPECT_EQ(xs, (std::vector<double>{5}));
  s->RemoveFromParent();
  h.GetStage().AddChild(s);
  h.Click(15, 15);
  EXPECT_EQ(plain, 1);
}

TEST_F(Helpers, SnapshotLeavesTheObjectsOwnTransformOutAndCutsTheRest) {
  auto box = std::make_shared<DisplayContainer>();
  auto a = std::make_shared<FilledRectangle>(3, 2, 0x00FF00);
  auto b = std::make_shared<FilledRectangle>(2, 2, 0x0000FF);
  // b covers x -1 to 1 and y 1 to 3, a covers x 0 to 3 and y 0 to 2. Together they are 4 wide and
  // 3 high, and scale_x 2 makes the width 8.
  b->x = -1;
  b->y = 1;
  box->AddChild(a);
  box->AddChild(b);
  box->x = 40;
  box->scale_x = 2;
  PicturePtr p = BitmapDataFromDo(*box).picture;  // displayed width 8 (4 x 2), height 3
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 8);
  EXPECT_EQ(p->height, 3);
  EXPECT_EQ(p->GetPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(p->GetPixel32(0, 1), 0xFF0000FFu);   // b's right half; its left half lies at x -1
  EXPECT_EQ(p->GetPixel32(3, 0) >> 24, 0u);      // drawn at scale 1: nothing past x 2
  DisplayContainer empty;
  EXPECT_EQ(BitmapDataFromDo(empty).picture, nullptr);
}
