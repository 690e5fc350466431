#include "map_editor/clicks/ClickField.h"

#include <gtest/gtest.h>

#include <vector>

#include "../EditorWorld.h"
#include "sys/Display.h"

namespace {
// The editor with its map clicks written down.
struct FieldClicks : EditorWorld {
  struct Sent {
    Rect2 pixels, tiles;
  };
  std::vector<Sent> sent;
  void SetUp() override {
    EditorWorld::SetUp();
    Ed().joints.map_click = [this](const Rect2& p, const Rect2& t) { sent.push_back({p, t}); };
  }
  int Bit() { return Gui().clickField->bit; }
};

void ExpectRect(const Rect2& r, double x, double y, double w, double h, const char* what) {
  EXPECT_DOUBLE_EQ(r.x, x) << what;
  EXPECT_DOUBLE_EQ(r.y, y) << what;
  EXPECT_DOUBLE_EQ(r.width, w) << what;
  EXPECT_DOUBLE_EQ(r.height, h) << what;
}
}  // namespace

TEST(ClickRects, TheTileRectangleCoversEveryCellTheDragTouched) {
  struct Case {
    int sx, sy;
    double px, py;
    int tile;
    Rect2 pixels, tiles;
  } cases[] = {
      {30, 5, 40, 5, 32, {30, 5, 10, 0}, {0, 0, 2, 1}},      // over a border: both columns
      {40, 5, 30, 5, 32, {30, 5, 10, 0}, {0, 0, 2, 1}},      // the same drawn backwards
      {10, 10, 10, 10, 32, {10, 10, 0, 0}, {0, 0, 1, 1}},    // no movement: the one cell under it
      {33, 70, 95, 64, 32, {33, 64, 62, 6}, {1, 2, 2, 1}},
      {0, 0, 64, 64, 32, {0, 0, 64, 64}, {0, 0, 3, 3}},      // ending on a border touches the next cell
      {100, 100, 101, 101, 36, {100, 100, 1, 1}, {2, 2, 1, 1}},
  };
  for (const Case& c : cases) {
    Rect2 p, t;
    ClickField::Rects(c.sx, c.sy, c.px, c.py, c.tile, &p, &t);
    ExpectRect(p, c.pixels.x, c.pixels.y, c.pixels.width, c.pixels.height, "pixels");
    ExpectRect(t, c.tiles.x, c.tiles.y, c.tiles.width, c.tiles.height, "tiles");
  }
}

TEST_F(FieldClicks, GesturesOverTheFieldBecomeMapClicks) {
  const int b = int(16 * R().scale + 0.5);
  // A press and release without movement: a rectangle of size 0 and the one tile under the pointer.
  run->h.Click(700, 400);
  EXPECT_EQ(Bit(), b);
  ASSERT_EQ(sent.size(), 1u);
  ExpectRect(sent[0].pixels, 700, 400, 0, 0, "click");
  ExpectRect(sent[0].tiles, std::floor(700.0 / b), std::floor(400.0 / b), 1, 1, "click");
  // A drag within one cell's width that crosses a border covers both cells.
  const double x0 = 20 * b - 5, x1 = 20 * b + 10;
  Drag(x0, 400, x1, 420);
  ASSERT_EQ(sent.size(), 2u);
  ExpectRect(sent[1].pixels, x0, 400, 15, 20, "drag");
  EXPECT_EQ(sent[1].tiles.x, 19);
  EXPECT_EQ(sent[1].tiles.width, 2);
  // While dragging the two rectangles are drawn; a release removes them.
  run->h.PointerMove(600, 300);
  run->h.PointerDown(600, 300);
  Steps();
  run->h.PointerMove(680, 360);
  Steps();
  EXPECT_EQ(Gui().clickField->reckeep->NumChildren(), 2);
  // The other button ends the drag at its point.
  run->h.PointerDown(680, 360, MouseButton::RIGHT);
  run->h.PointerUp(680, 360, MouseButton::RIGHT);
  Steps();
  ASSERT_EQ(sent.size(), 3u);
  ExpectRect(sent[2].pixels, 600, 300, 80, 60, "right click");
  EXPECT_EQ(Gui().clickField->reckeep->NumChildren(), 0);
  run->h.PointerUp(680, 360);
  Steps();
  EXPECT_EQ(sent.size(), 3u);  // the release after it sends nothing more
}

TEST_F(FieldClicks, LeavingTheFieldEndsTheDragAndSendsNothing) {
  struct Case {
    double x, y;
    const char* where;
  } cases[] = {
      {700, 20, "the top row"},
      {30, 70, "the tool strip"},
      {Sys::screen->width - 4.0, 400, "the right margin"},
      {700, Sys::screen->hight - 4.0, "the bottom margin"},
  };
  for (const Case& c : cases) {
    run->h.PointerMove(700, 400);
    run->h.PointerDown(700, 400);
    Steps();
    run->h.PointerMove(710, 410);
    run->h.PointerMove(c.x, c.y);
    Steps();
    EXPECT_FALSE(Gui().clickField->mouseDown) << c.where;
    EXPECT_EQ(Gui().clickField->reckeep->NumChildren(), 0) << c.where;
    run->h.PointerUp(c.x, c.y);
    Steps();
    EXPECT_TRUE(sent.empty()) << c.where;
  }
  // A release outside with no move first: the pointer is reported leaving, so it is no click either.
  run->h.PointerMove(700, 400);
  run->h.PointerDown(700, 400);
  Steps();
  run->h.PointerUp(700, 20);
  Steps();
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(Gui().clickField->mouseDown);
}
