/*
 * Runs a three-frame clip on a headless stage and checks its frame number and drawn pixels after
 * counted app frames. App frames last 50 ms and clip frames 100 ms, so a step normally moves the
 * clip by half a frame. Pause and rate are static on Clip, so the test has to leave them as it
 * found them.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/display/Clip.h"
#include "support/Headless.h"

TEST(Clip, FramesFollowTheClipClock) {
  Headless h(HeadlessOptions{8, 8});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetFrameRate(20);  // 50 ms a frame
  const uint32_t colours[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  Picture strip(6, 2);
  for (int i = 0; i < 3; ++i) strip.FillRect({i * 2, 0, 2, 2}, colours[i]);
  auto tex = Texture::FromPicture(strip);
  std::vector<Clip::Frame> frames;
  for (int i = 0; i < 3; ++i) frames.push_back({tex, {i * 2, 0, 2, 2}, i == 2 ? "end" : ""});
  auto clip = std::make_shared<Clip>(frames, 10);  // 100 ms a clip frame
  clip->loop = false;
  int completed = 0;
  clip->on_complete = [&] { ++completed; };
  h.StepFrames(4);  // off the stage: stays
  EXPECT_EQ(clip->CurrentFrame(), 0);
  st.AddChild(clip);
  // After 50 ms the clip is still on frame 0; the next step makes 100 ms and shows frame 1.
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(0, 0), colours[0]);
  h.StepFrames(1);
  EXPECT_EQ(clip->CurrentFrame(), 1);
  EXPECT_EQ(h.ReadPixel(1, 1), colours[1]);
  Clip::SetClockPaused(true);
  h.StepFrames(10);
  EXPECT_EQ(clip->CurrentFrame(), 1);
  Clip::SetClockPaused(false);
  Clip::SetClockRate(2);  // twice as fast: a clip frame each app frame
  h.StepFrames(1);
  EXPECT_EQ(clip->CurrentFrame(), 2);
  EXPECT_TRUE(clip->IsComplete());
  EXPECT_EQ(completed, 1);
  h.StepFrames(5);
  EXPECT_EQ(clip->CurrentFrame(), 2);
  EXPECT_EQ(completed, 1);
  clip->loop = true;
  clip->GotoAndPlay(0);
  h.StepFrames(3);  // 0 → 1 → 2 → 0
  EXPECT_EQ(clip->CurrentFrame(), 0);
  // A looping clip reports completion on each pass too.
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(clip->GotoLabel("end", false));
  EXPECT_FALSE(clip->Playing());
  EXPECT_FALSE(clip->GotoLabel("nope", true));
  h.Stop();
  EXPECT_DOUBLE_EQ(Clip::ClockRate(), 1);
}
