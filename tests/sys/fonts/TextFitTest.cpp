#include <gtest/gtest.h>

#include "platform/display/DisplayObject.h"
#include "sys/fonts/TextFit.h"

TEST(TextFit, StepsDownThroughTheSizesOfSmallPrint) {
  struct Case {
    double w, h, room_w, room_h, largest, size;
  } cases[] = {
      {60, 12, 60, 15, 1, 1},     // exactly as wide as the room
      {61, 12, 60, 15, 1, 0.75},  // a pixel too wide
      {25, 12, 40, 11, 1, 0.75},  // too high: 12 in 11
      {73, 12, 40, 15, 1, 0.5},   // only half fits
      {200, 12, 40, 15, 1, 0.5},  // nothing fits: the smallest
      {40, 12, 36, 0, 0.7, 0.7},  // the caller's own size when it fits
      {65, 12, 36, 0, 0.7, 0.5},  // else on down, never back up to 0.75
      {10, 12, 36, 0, 0.75, 0.75},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TextFit::Size(c.w, c.h, c.room_w, c.room_h, c.largest), c.size) << c.w << " in " << c.room_w;
}

TEST(TextFit, ScalesEvenlyAndSqueezesOnlyPastHalfSize) {
  auto box = [](double w, double h) {
    auto c = std::make_shared<DisplayContainer>();
    auto s = std::make_shared<Shape>();
    s->DrawRect(0, 0, w, h, 0xFFFFFFFF);
    c->AddChild(s);
    return c;
  };
  auto a = box(61, 12);
  EXPECT_DOUBLE_EQ(TextFit::Into(*a, 60, 15), 0.75);
  EXPECT_DOUBLE_EQ(a->scale_y, 0.75);
  auto b = box(200, 12);
  EXPECT_DOUBLE_EQ(TextFit::Into(*b, 40), 0.2);  // half is still 100 wide: squeezed to the room
  EXPECT_DOUBLE_EQ(b->scale_y, 0.5);
  EXPECT_DOUBLE_EQ(b->Width(), 40);
}
