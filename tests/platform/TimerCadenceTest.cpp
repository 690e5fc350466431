#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "support/Headless.h"

// An interval of exactly the frame period ticks once in every frame: re-arming by addition must not let
// rounding push a tick past its frame (the virtual cursor moves by ticks, not by frames).
TEST(TimerCadence, FramePeriodIntervalTicksEveryFrame) {
  Headless h;
  ASSERT_TRUE(h.Start());
  int ticks = 0;
  int id = App::Get().SetInterval(1000.0 / 60.0, [&] { ++ticks; });
  for (int f = 1; f <= 600; ++f) {
    h.StepFrames(1);
    ASSERT_EQ(ticks, f) << "frame " << f;
  }
  App::Get().ClearTimer(id);
}
