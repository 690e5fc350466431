/*
 * Checks the application loop without a visible window: start and stop, timers, posted tasks,
 * application events, resizing, idling and drawing. Headless starts the App, feeds it window
 * events and steps it frame by frame. In stepped frames the clock moves by one frame length of the
 * stage's frame rate, so times are exact and do not depend on the machine. Only the test of Run
 * measures real time. App is a single shared object, so a stop must leave it ready for the next
 * start.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/App.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "support/Headless.h"

TEST(App, HeadlessStartStepAndRestart) {
  // Repeating the whole cycle shows that Stop clears enough for a fresh start, with the clock back
  // at 0.
  for (int run = 0; run < 3; ++run) {
    Headless h(HeadlessOptions{320, 200});
    ASSERT_TRUE(h.Start());
    Stage* st = App::Get().GetStage();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(Stage::Current(), st);
    EXPECT_EQ(st->StageWidth(), 320);
    EXPECT_EQ(st->StageHeight(), 200);
    EXPECT_TRUE(Device::Facts().injected);
    // The screen width comes from the injected device facts and is independent of the 320 wide
    // stage.
    EXPECT_EQ(Device::Facts().screen_width, 1920);
    st->SetFrameRate(50);
    EXPECT_DOUBLE_EQ(App::Get().Now(), 0);
    h.StepFrames(5);
    EXPECT_DOUBLE_EQ(App::Get().Now(), 100);  // 5 frames of 20 ms
    Picture p = h.Snapshot();
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, 200);
    h.Stop();
    EXPECT_FALSE(App::Get().Started());
    EXPECT_EQ(Stage::Current(), nullptr);
  }
}

TEST(App, TimersStepFrameByFrame) {
  Headless h;
  ASSERT_TRUE(h.Start());
  App& app = App::Get();
  app.GetStage()->SetFrameRate(10);  // 100 ms a frame
  std::vector<std::string> log;
  // Each entry holds the name and the clock in milliseconds, so the log proves both order and
  // time.
  auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(int(app.Now()))); };
  app.SetTimeout(250, [&] { at("t250"); });
  // Even a delay of 0 waits for the next frame, hence t0@100. Likewise the 250 ms timer runs in
  // the first frame past its time, at 300.
  app.SetTimeout(0, [&] { at("t0"); });
  int iv = app.SetInterval(200, [&] { at("iv"); });
  int gone = app.SetTimeout(100, [&] { at("never"); });
  app.ClearTimer(gone);
  // a timer that clears another due in the same frame stops it
  int later = 0;
  // The lambda takes later by reference, because that timer's id is only known after the next
  // call.
  app.SetTimeout(500, [&] { app.ClearTimer(later); at("clear"); });
  later = app.SetTimeout(500, [&] { at("cleared"); });
  h.StepFrames(6);
  // After six frames the clock is at 600, so the interval has run three times; the next three
  // frames must add nothing.
  app.ClearTimer(iv);
  h.StepFrames(3);
  std::vector<std::string> want = {"t0@100", "iv@200", "t250@300", "iv@400", "clear@500", "iv@600"};
  EXPECT_EQ(log, want);
}

TEST(App, PostedTasksRunOnTheMainThreadBetweenFrames) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::atomic<int> ran{0};
  std::thread::id main_id = std::this_thread::get_id(), seen;
  std::thread t([&] {
    for (int i = 0; i < 100; ++i)
      App::Get().Post([&] {
        seen = std::this_thread::get_id();
        ++ran;
      });
  });
  // Joining first makes sure all 100 tasks are queued, so the count of 0 shows that Post itself
  // runs none of them.
  t.join();
  EXPECT_EQ(ran.load(), 0);
  h.StepFrames(1);
  EXPECT_EQ(ran.load(), 100);
  EXPECT_EQ(seen, main_id);
}

TEST(App, WindowCloseSendsExitingThenQuits) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> events;
  App::Get().OnAppEvent([&](const std::string& e) { events.push_back(e); });
  h.Focus(false);
  h.Focus(true);
  EXPECT_TRUE(h.StepFrames(1));
  h.CloseWindow();  // close event and quit event: one "exiting"
  // StepFrames returns false once the app is quitting, which tells a caller to stop stepping.
  EXPECT_FALSE(h.StepFrames(1));
  EXPECT_TRUE(App::Get().Quitting());
  EXPECT_EQ(App::Get().ExitCode(), 0);
  std::vector<std::string> want = {"deactivate", "activate", "exiting"};
  EXPECT_EQ(events, want);
}

TEST(App, ExitingListenerChoosesTheCode) {
  Headless h;
  ASSERT_TRUE(h.Start());
  App::Get().OnAppEvent([](const std::string& e) {
    // The code set inside the listener must survive the quit that follows the close, which would
    // otherwise end with 0.
    if (e == "exiting") App::Get().Quit(3);
  });
  h.CloseWindow();
  h.StepFrames(1);
  EXPECT_EQ(App::Get().ExitCode(), 3);
  // Run returns at once with the code when already quitting
  EXPECT_EQ(App::Get().Run(), 3);
}

TEST(App, HeadlessRunKeepsTheFrameRate) {
  Headless h;
  ASSERT_TRUE(h.Start());
  App::Get().GetStage()->SetFrameRate(60);
  int frames = 0;
  // An interval shorter than a frame runs once a frame, so it serves as a frame counter.
  int id = App::Get().SetInterval(1, [&] {
    if (++frames == 30) App::Get().Quit(0);
  });
  Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(App::Get().Run(), 0);
  // 30 frames at 60 a second: half a second, not as fast as the machine can step.
  EXPECT_GE(SDL_GetTicks64() - start, 400u);
  App::Get().ClearTimer(id);
}

TEST(App, UserResizeFiresOnceAndOwnSizeChangesDoNot) {
  Headless h(HeadlessOptions{400, 300});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  int fired = 0;
  // The handler changes the size itself; if that raised another resize event, the handler would
  // call itself again and again.
  st.OnResize([&] {
    ++fired;
    st.SetSize(400, 300);  // the system puts the window back to its stored size
  });
  h.ResizeWindow(500, 350);
  h.StepFrames(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(st.StageWidth(), 400);
  EXPECT_EQ(h.Snapshot().width, 400);
  st.SetSize(320, 240);  // the system's own change: no resize event
  h.StepFrames(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(h.Snapshot().width, 320);
  // Muting silences only the event: the stage still takes the new width of 600, and the handler
  // does not set it back to 400.
  st.MuteResize(true);
  h.ResizeWindow(600, 400);
  h.StepFrames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(st.StageWidth(), 600);
}

TEST(App, UserIdleAfterNoInput) {
  Headless h;
  ASSERT_TRUE(h.Start());
  std::vector<std::string> events;
  App::Get().OnAppEvent([&](const std::string& e) { events.push_back(e); });
  App::Get().KeepAwake(true);
  EXPECT_TRUE(App::Get().KeptAwake());
  h.GetStage().SetFrameRate(1);  // a second a frame
  // At one second a frame this stops at 299 seconds; the next frame reaches 300 and sends the
  // event, although the app is kept awake.
  h.StepFrames(299);
  EXPECT_TRUE(events.empty());
  h.StepFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"userIdle"});
  // Further idle time does not repeat the event.
  h.StepFrames(10);
  EXPECT_EQ(events.size(), 1u);
}

TEST(App, DeviceResetRestoresTexturesAndTellsTheSystem) {
  Headless h(HeadlessOptions{8, 8});
  ASSERT_TRUE(h.Start());
  auto tex = Texture::FromPicture(Picture(4, 4, 0xFF336699));
  h.GetStage().AddChild(std::make_shared<Image>(tex));
  h.StepFrames(1);
  // The native texture is there once a frame has drawn the image, so the reset below has something
  // to restore.
  ASSERT_NE(tex->native, nullptr);
  std::vector<std::string> events;
  App::Get().OnAppEvent([&](const std::string& e) { events.push_back(e); });
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
  h.StepFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"context3DCreate"});
  EXPECT_EQ(h.ReadPixel(1, 1), 0xFF336699u);
}

TEST(App, ItsRendererDrawsTheStageOnItsOwn) {
  Headless h(HeadlessOptions{64, 48});
  // The renderer exists only between Start and Stop; outside that it is null.
  EXPECT_EQ(App::Get().GetRenderer(), nullptr);
  ASSERT_TRUE(h.Start());
  Renderer* r = App::Get().GetRenderer();
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->Native(), nullptr);
  for (int i = 0; i < 3; ++i) {
    auto img = std::make_shared<Image>(Texture::FromPicture(Picture(4, 4, 0xFF00FF00)));
    img->x = 10 * i;
    App::Get().GetStage()->AddChild(img);
  }
  r->DrawFrame(*App::Get().GetStage());
  // Each image has a texture of its own, so each takes one draw call.
  EXPECT_EQ(r->DrawCalls(), 3);
  SDL_RenderFlush(r->Native());
  // The images start at x 0, 10 and 20 and are 4 wide, so x 21 lies in the third one.
  EXPECT_EQ(App::Get().ReadFrame().GetPixel32(21, 1), 0xFF00FF00u);
  h.Stop();
  EXPECT_EQ(App::Get().GetRenderer(), nullptr);
}
