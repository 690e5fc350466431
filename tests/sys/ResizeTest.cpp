#include <gtest/gtest.h>

#include "SysRun.h"
#include "sys/Display.h"
#include "sys/SysSettingsSaver.h"

// The user drags the window: a burst of resizes re-applies the stored size once, and our own re-sizing
// coming back as one more resize changes nothing and writes nothing.
TEST(Resize, UserResizeReappliesTheStoredSizeOnceWithoutAStorm) {
  SysRun run;
  run.Start();
  Stage* st = run.GetStage();
  ASSERT_EQ(st->StageWidth(), 1344);
  int sized = run.Count("[Display] Screen resolution");
  std::string settings = *FileSystem::ReadBytes(run.User() + "settings.dat");
  FileSystem::Remove(run.User() + "settings.dat");

  // A drag over several frames: one resize event a frame.
  for (int i = 0; i < 5; ++i) {
    run.h.ResizeWindow(800 + i, 600);
    run.h.StepFrames(1);
  }
  EXPECT_EQ(run.Count("[Display] Screen resolution"), sized);  // not while the user is still dragging
  run.h.StepFrames(12);
  EXPECT_EQ(run.Count("[Display] Screen resolution"), sized + 1);
  EXPECT_EQ(st->StageWidth(), 1344);
  EXPECT_EQ(st->StageHeight(), 756);
  EXPECT_EQ(Sys::screen->width, 1344);
  EXPECT_EQ(run.h.Snapshot().width, 1344);  // the drawn frame has the stored size again
  EXPECT_EQ(*FileSystem::ReadBytes(run.User() + "settings.dat"), settings);  // written once, same values

  // The echo of our own sizing: the size already is the stored one.
  FileSystem::Remove(run.User() + "settings.dat");
  st->FireResize();
  run.h.ResizeWindow(1344, 756);
  run.h.StepFrames(12);
  EXPECT_EQ(run.Count("[Display] Screen resolution"), sized + 1);
  EXPECT_FALSE(FileSystem::Exists(run.User() + "settings.dat"));

  // A second drag later is handled again.
  run.h.ResizeWindow(1000, 500);
  run.h.StepFrames(12);
  EXPECT_EQ(run.Count("[Display] Screen resolution"), sized + 2);
  EXPECT_EQ(st->StageWidth(), 1344);
}

TEST(Resize, SafeSetScreenIsMutedWhileItSizes) {
  SysRun run;
  run.Start();
  Stage* st = run.GetStage();
  int fired = 0;
  int id = st->OnResize([&] { ++fired; });
  // What the video settings page does after changing the stored size.
  Sys::settings->screen_width = 1000;
  Sys::settings->screen_hight = 700;
  Sys::screen->SetScreen(true);
  EXPECT_EQ(st->StageWidth(), 1000);
  EXPECT_EQ(run.Settings(run.User())["screen_width"], 1000);
  st->FireResize();  // unmuted again afterwards
  EXPECT_EQ(fired, 1);
  st->OffResize(id);
}
