/*
 * Hosts the program on SDL: it opens the window and renderer, turns SDL events into stage input
 * and app events, and drives the frame. Start must succeed before Step or Run does anything. Step
 * keeps a fixed order: events, clock, idle check, timers, posted tasks, audio, network, clips,
 * frame listeners, drawing. The state sits in one Impl, which is also the stage's host and so
 * receives its size, full-screen and cursor requests. A callback may call Shutdown in mid-frame,
 * so Step and Run test `started` again before they touch the stage.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/display/Clip.h"
#include "platform/display/FrameRegistry.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/net/NetLoop.h"

namespace {
// Times are in milliseconds on the app's own clock, Impl::now. A one-shot timer leaves interval at
// 0.
struct Timer {
  double due = 0;
  double interval = 0;
  bool repeat = false;
  std::function<void()> fn;
};

// The stage's name of an SDL mouse button; other buttons (side buttons) are not reported.
std::optional<MouseButton> ButtonOf(Uint8 b) {
  if (b == SDL_BUTTON_LEFT) return MouseButton::LEFT;
  if (b == SDL_BUTTON_MIDDLE) return MouseButton::MIDDLE;
  if (b == SDL_BUTTON_RIGHT) return MouseButton::RIGHT;
  return std::nullopt;
}

}  // namespace

// Turns the stage's mouse-as-touch off for the duration of one synthetic mouse event.
struct MouseTouchGuard {
  Stage& st;
  // The setting found on entry, put back by the destructor however the event's handler is left.
  bool was;
  MouseTouchGuard(Stage& s, bool synthetic) : st(s), was(s.MouseTouches()) {
    if (synthetic) st.SetMouseTouches(false);
  }
  ~MouseTouchGuard() { st.SetMouseTouches(was); }
};

// Holds the SDL objects and everything kept between frames. The stage gets it as a raw host
// pointer, so Shutdown detaches it before releasing the window.
struct App::Impl : public StageHost {
  AppOptions opt;
  bool started = false;
  bool quitting = false;
  // SDL can report one closing as both a window close and a quit; this lets only the first send
  // "exiting".
  bool exiting_sent = false;
  int exit_code = 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Stage> stage;
  // clock
  double now = 0;
  // Headless time is clock_base + clock_frames x 1000 / fps. Counting frames from a base avoids
  // adding up rounded frame times.
  double clock_base = 0;
  int64_t clock_frames = 0;
  double clock_fps = 0;
  int64_t frames = 0;
  // The last frame in which a size change counts as the window manager's answer to our own
  // request; -1 when none is awaited.
  int64_t wm_answer_until = -1;
  Uint64 start_ticks = 0;
  // timers
  std::map<int, Timer> timers;
  int next_timer = 1;
  // posted tasks
  std::mutex post_mu;
  // Guarded by post_mu, since tasks may arrive from other threads.
  std::vector<std::function<void()>> posted;
  // app events
  std::vector<std::pair<int, std::function<void(const std::string&)>>> app_listeners;
  int next_app = 1;
  bool awake = false;
  double last_input = 0;
  bool idle_sent = false;
  // touch fingers → small ids
  std::map<SDL_FingerID, int> fingers;
  // Starts at 1 because 0 is FingerId's answer for a touch to ignore, and the mouse acts as touch
  // 0.
  int next_finger = 1;

  void ApplySize(int w, int h) override {
    if (w <= 0 || h <= 0) return;
    if (opt.headless) {
      MakeSoftwareTarget(w, h);
      if (window) SDL_SetWindowSize(window, w, h);
    } else if (window) {
      SDL_SetWindowSize(window, w, h);
      // A window manager may answer with a size of its own (a screen too small, tiling); that answer is
      // recorded but is not the user's resize, or the system would size the window again and again.
      wm_answer_until = frames + 3;
    }
  }
  void ApplyFullScreen(bool on) override {
    if (window && !opt.headless) {
      // The desktop variant keeps the display's mode and fits the window to it. The new size
      // arrives later as a window event, hence the waiting period below.
      SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      wm_answer_until = frames + 3;
    }
  }
  void ApplyCursor(bool shown) override {
    if (!opt.headless) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }
  SDL_Cursor* hand_cursor = nullptr;
  void ApplyHandCursor(bool hand) override {
    if (opt.headless) return;
    // Made at the first request and kept until Shutdown. If SDL cannot make it, the default cursor
    // is shown and the next request tries again.
    if (hand && !hand_cursor) hand_cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(hand && hand_cursor ? hand_cursor : SDL_GetDefaultCursor());
  }

  void MakeSoftwareTarget(int w, int h) {
    if (surface && surface->w == w && surface->h == h) return;
    // The order matters: the wrapper uses the SDL renderer, and that draws into the surface, so
    // each goes before the thing it depends on.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // On failure the wrapper stays null: Start then gives up, and a later Step runs its frame
    // without drawing.
    if (sdl) renderer = std::make_unique<Renderer>(sdl, surface);
  }

  void SendAppEvent(const std::string& name) {
    // A listener may add or remove listeners while it runs, which would upset a walk over the live
    // list. One added now first hears the next event.
    auto copy = app_listeners;
    for (auto& entry : copy) {
      int id = entry.first;
      auto& fn = entry.second;
      // The copy still holds listeners that an earlier one has just removed; those must not be
      // called any more.
      bool still = std::any_of(app_listeners.begin(), app_listeners.end(), [&](auto& p) { return p.first == id; });
      if (still && fn) fn(name);
    }
  }

  void Exiting() {
    if (exiting_sent) return;
    exiting_sent = true;
    SendAppEvent("exiting");
    // A listener that called Quit(3) during "exiting" keeps its code 3; otherwise closing the
    // window ends with 0.
    if (!quitting) {
      quitting = true;
      exit_code = 0;
    }
  }

  void Touched() {
    // Events are handled before the clock advances, so this is the time of the previous frame.
    last_input = now;
    idle_sent = false;
  }

  // Maps SDL's finger ids to small numbers that last until the finger is lifted. A finger first
  // seen in a move or lift gets a number too, unless more than 64 are already tracked; the 0
  // returned then makes the caller drop the touch.
  int FingerId(SDL_FingerID f, bool begin) {
    auto it = fingers.find(f);
    if (it != fingers.end()) return it->second;
    if (!begin && fingers.size() > 64) return 0;
    int id = next_finger++;
    fingers[f] = id;
    return id;
  }

  void HandleEvent(const SDL_Event& e) {
    Stage& st = *stage;
    switch (e.type) {
      case SDL_QUIT: Exiting(); return;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture of the device is gone: upload again from the CPU copies, then tell the system so
        // that what it baked on the GPU side is baked again.
        if (renderer) renderer->ReleaseAll();
        SendAppEvent("context3DCreate");
        return;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: Exiting(); return;
          case SDL_WINDOWEVENT_FOCUS_GAINED: SendAppEvent("activate"); return;
          case SDL_WINDOWEVENT_FOCUS_LOST: SendAppEvent("deactivate"); return;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = e.window.data1, h = e.window.data2;
            if (w <= 0 || h <= 0 || (w == st.StageWidth() && h == st.StageHeight())) return;  // our own change
            if (opt.headless) MakeSoftwareTarget(w, h);
            st.SetSizeFromWindow(w, h);
            if (window && !opt.headless)
              st.SetFullScreenFromWindow((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
            // The stage has already taken the real size; only the resize notice is held back. A
            // request made at frame 100 silences it through frame 103.
            if (!opt.headless && frames <= wm_answer_until) return;
            st.FireResize();
            return;
          }
          default: return;
        }
      // Mouse events that SDL makes up from real touches still move the pointer, but must not become
      // a second touch when the mouse acts as touch 0.
      case SDL_MOUSEMOTION: {
        Touched();
        MouseTouchGuard g(st, e.motion.which == SDL_TOUCH_MOUSEID);
        st.PointerMove(e.motion.x, e.motion.y);
        return;
      }
      case SDL_MOUSEBUTTONDOWN: {
        Touched();
        MouseTouchGuard g(st, e.button.which == SDL_TOUCH_MOUSEID);
        if (auto b = ButtonOf(e.button.button)) st.ButtonDown(*b, e.button.x, e.button.y);
        return;
      }
      case SDL_MOUSEBUTTONUP: {
        Touched();
        MouseTouchGuard g(st, e.button.which == SDL_TOUCH_MOUSEID);
        if (auto b = ButtonOf(e.button.button)) st.ButtonUp(*b, e.button.x, e.button.y);
        return;
      }
      case SDL_MOUSEWHEEL: {
        Touched();
        int dy = e.wheel.y;
        // SDL reverses the sign under natural scrolling; negating it gives a wheel step the same
        // meaning in both settings.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        if (dy != 0) st.Wheel(dy);
        return;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Touched();
        int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // SDL gives finger positions as fractions of the window: 0.5 on a stage 800 wide is x =
        // 400.
        double x = e.tfinger.x * st.StageWidth(), y = e.tfinger.y * st.StageHeight();
        TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::BEGIN
                                                 : (e.type == SDL_FINGERMOTION ? TouchPhase::MOVE : TouchPhase::END);
        // The number is already in `id`, so the entry can go before the stage is told; the next
        // touch then gets a fresh number even if SDL reuses the finger's id.
        if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
        if (id) st.Touch(id, ph, x, y);
        return;
      }
      default:
        // Of the events that end up here, only keyboard ones count as activity for the idle check.
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT) Touched();
        Input::Get().Handle(e);
        return;
    }
  }

  void RunTimers() {
    // The due timers are collected by id first, because their callbacks may set or clear timers
    // while the pass is running.
    std::vector<std::pair<double, int>> due;
    // A microsecond of slack: an interval of the frame period re-armed by addition drifts by rounding
    // and would otherwise skip a frame now and then.
    const double at = now + 1e-3;
    for (auto& [id, t] : timers)
      if (t.due <= at) due.push_back({t.due, id});
    // The earliest deadline runs first, and equal deadlines run in the order the timers were
    // created, as ids only grow.
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
      auto it = timers.find(id);
      // An earlier callback in this pass has cleared this timer.
      if (it == timers.end()) continue;
      // A copy, because the callback may clear its own timer or shut the app down, which would
      // destroy the stored function while it runs.
      std::function<void()> fn = it->second.fn;
      if (it->second.repeat) {
        // Counting on from the old deadline keeps a repeating timer's average rate. Missed calls
        // are not made up: with an interval of 10, due at 100 and now at 135, 110 is already past,
        // so the next call is due at 145.
        it->second.due += std::max(it->second.interval, 1.0);
        if (it->second.due <= now) it->second.due = now + std::max(it->second.interval, 1.0);
      } else {
        timers.erase(it);
      }
      if (fn) fn();
    }
  }

  void RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
      // The lock covers only the swap. A task that calls Post would otherwise wait for a mutex its
      // own thread holds; what it posts now runs in the next frame.
      std::lock_guard<std::mutex> lock(post_mu);
      tasks.swap(posted);
    }
    for (auto& t : tasks)
      if (t) t();
  }

  void AdvanceClock() {
    double fps = stage->FrameRate();
    if (opt.headless) {
      // A new frame rate needs a new base, or the frames already counted would be valued again: 60
      // frames at 60 fps are 1000 ms, but at 30 fps they would read as 2000.
      if (fps != clock_fps) {
        clock_base = now;
        clock_frames = 0;
        clock_fps = fps;
      }
      ++clock_frames;
      now = clock_base + double(clock_frames) * 1000.0 / fps;
    } else {
      now = double(SDL_GetTicks64() - start_ticks);
    }
  }
};

App& App::Get() {
  static App app;
  return app;
}

App::App() : impl_(std::make_unique<Impl>()) {}
App::~App() { Shutdown(); }

bool App::Started() const { return impl_->started; }
bool App::Headless() const { return impl_->opt.headless; }
Stage* App::GetStage() { return impl_->stage.get(); }

Renderer* App::GetRenderer() { return impl_->renderer.get(); }

// Does nothing until Start has made a renderer and a stage; null entries in the list are skipped.
void App::PreloadTextures(const std::vector<TexturePtr>& more) {
  Impl& m = *impl_;
  if (!m.renderer || !m.stage) return;
  m.renderer->Preload(*m.stage);
  for (const TexturePtr& t : more)
    if (t) m.renderer->Upload(*t);
}

// When the app already runs, this returns true and ignores the new options. A failed start
// releases what it had created, so another can be tried.
bool App::Start(const AppOptions& options) {
  Impl& m = *impl_;
  if (m.started) return true;
  m.opt = options;
  if (options.headless) {
    // SDL_Init chooses the video driver, so this hint has to be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the Back key reaches the game instead of leaving
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_TIMER) != 0) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return false;
  }
  DeviceFacts& facts = Device::Facts();
  // Facts injected before Start are kept instead of being read from the system; the headless flag
  // follows the options either way.
  if (!facts.injected) Device::ReadFromSystem();
  facts.headless = options.headless;
  Device::ResolveFolders();

  int w = options.width > 0 ? options.width : (options.headless ? 640 : 800);
  int h = options.height > 0 ? options.height : (options.headless ? 480 : 600);
  // The window stays hidden until the first frame, by which time the system has given it its size.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  // Headless drawing goes to a surface, so only a normal run needs the window.
  if (!m.window && !options.headless) {
    SDL_Log("SDL_CreateWindow failed: %s", SDL_GetError());
    SDL_Quit();
    return false;
  }
  if (options.headless) {
    m.MakeSoftwareTarget(w, h);
  } else {
    m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated renderer can be made.
    if (!m.sdl) m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (m.sdl) m.renderer = std::make_unique<Renderer>(m.sdl, nullptr);
  }
  if (!m.renderer) {
    SDL_Log("no renderer: %s", SDL_GetError());
    if (m.sdl) SDL_DestroyRenderer(m.sdl);
    m.sdl = nullptr;
    if (m.surface) SDL_FreeSurface(m.surface);
    m.surface = nullptr;
    if (m.window) SDL_DestroyWindow(m.window);
    m.window = nullptr;
    SDL_Quit();
    return false;
  }
  m.stage = std::make_shared<Stage>();
  m.stage->SetSizeFromWindow(w, h);
  m.stage->SetHost(&m);
  Stage::SetCurrent(m.stage.get());
  m.started = true;
  // The App object outlives a Shutdown, so what the last run left is reset here. Timer and
  // listener ids keep counting, which stops an old id from matching a new entry.
  m.quitting = false;
  m.exiting_sent = false;
  m.exit_code = 0;
  m.now = m.clock_base = 0;
  m.clock_frames = m.frames = 0;
  m.wm_answer_until = -1;
  m.clock_fps = 0;
  m.last_input = 0;
  m.idle_sent = false;
  m.start_ticks = SDL_GetTicks64();
  return true;
}

// Runs one frame. False means the app is not started, was shut down by a callback or is quitting;
// when quitting, the frame is still completed and drawn.
bool App::Step() {
  Impl& m = *impl_;
  if (!m.started) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) m.HandleEvent(e);
  double before = m.now;
  m.AdvanceClock();
  // With idle_seconds at 30 the event goes out once 30000 ms have passed since the last input, and
  // not again until Touched clears the flag. 0 or less turns it off.
  if (!m.idle_sent && m.opt.idle_seconds > 0 && m.now - m.last_input >= m.opt.idle_seconds * 1000) {
    m.idle_sent = true;
    m.SendAppEvent("userIdle");
  }
  m.RunTimers();
  m.RunPosted();
  Audio::Pump();    // sound ends, on this thread
  NetLoop::Poll();  // HTTP answers and socket events, on this thread
  Clip::AdvanceAll(m.now - before);
  FrameRegistry::EnterFrame();
  if (!m.started) return false;  // a listener shut the app down
  m.stage->RefreshOver();
  if (m.renderer) {
    m.renderer->DrawFrame(*m.stage);
    SDL_RenderPresent(m.sdl);
  }
  if (m.frames == 0 && m.window && !m.opt.headless) SDL_ShowWindow(m.window);
  ++m.frames;
  return !m.quitting;
}

int App::Run() {
  Impl& m = *impl_;
  if (!m.started) return 1;
  Uint64 freq = SDL_GetPerformanceFrequency();
  // The next frame's deadline in milliseconds on the performance counter, a time line separate
  // from Now().
  double next = double(SDL_GetPerformanceCounter()) / double(freq) * 1000.0;
  while (!m.quitting && m.started) {
    Step();
    // Headless runs keep the stage's frame rate too: their clock is the frame count, but timers, the idle
    // event and page timings must not race by many times faster than a player would see them.
    if (!m.started) continue;
    double frame = 1000.0 / m.stage->FrameRate();
    // Adding to the deadline instead of the current time evens out the pace: after a frame that
    // ends 5 ms late, the next wait is 5 ms shorter.
    next += frame;
    double t = double(SDL_GetPerformanceCounter()) / double(freq) * 1000.0;
    // At 50 fps a frame is 20 ms, so up to 80 ms of lateness is made up by frames without a delay.
    if (next < t - 4 * frame) next = t;  // fell far behind (a long load): do not race to catch up
    if (next > t) SDL_Delay(Uint32(std::max(0.0, next - t)));
  }
  return m.exit_code;
}

// Only sets the flags: the current frame finishes, Run then returns this code, and Shutdown is
// left to the caller.
void App::Quit(int code) {
  impl_->quitting = true;
  impl_->exit_code = code;
}

bool App::Quitting() const { return impl_->quitting; }
int App::ExitCode() const { return impl_->exit_code; }

void App::Shutdown() {
  Impl& m = *impl_;
  if (!m.started) return;
  // Cleared first, so a Step or Run further up the call stack sees it and stops, and a second
  // Shutdown returns at once.
  m.started = false;
  Audio::Close();  // the mixer goes before SDL, or a later start finds a device that is no longer there
  Input::Get().Reset();
  if (m.stage) {
    // The stage is shared and may outlive this reset, so it must not keep a pointer to a host
    // whose window is gone.
    m.stage->SetHost(nullptr);
    if (Stage::Current() == m.stage.get()) Stage::SetCurrent(nullptr);
    m.stage.reset();
  }
  // From here the drawing objects go in reverse order of creation, each before the one it draws
  // into.
  m.renderer.reset();
  if (m.hand_cursor) SDL_FreeCursor(m.hand_cursor);
  m.hand_cursor = nullptr;
  if (m.sdl) SDL_DestroyRenderer(m.sdl);
  m.sdl = nullptr;
  if (m.surface) SDL_FreeSurface(m.surface);
  m.surface = nullptr;
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
  if (m.awake) SDL_EnableScreenSaver();
  m.awake = false;
  // Pending timers and posted tasks are dropped without being run.
  m.timers.clear();
  {
    std::lock_guard<std::mutex> lock(m.post_mu);
    m.posted.clear();
  }
  m.app_listeners.clear();
  // Clip's clock settings are static, so a pause or changed rate would otherwise carry over into
  // the next Start.
  Clip::SetClockPaused(false);
  Clip::SetClockRate(1);
  m.fingers.clear();
  m.next_finger = 1;
  SDL_Quit();
}

// A negative delay counts as 0. Set from inside a timer callback, even a delay of 0 waits for the
// next frame, because the running pass has already collected its list.
int App::SetTimeout(double ms, std::function<void()> fn) {
  int id = impl_->next_timer++;
  impl_->timers[id] = Timer{impl_->now + std::max(0.0, ms), 0, false, std::move(fn)};
  return id;
}

int App::SetInterval(double ms, std::function<void()> fn) {
  int id = impl_->next_timer++;
  // 0 is allowed: RunTimers re-arms with at least 1 ms and calls a timer at most once per frame.
  double iv = std::max(0.0, ms);
  impl_->timers[id] = Timer{impl_->now + iv, iv, true, std::move(fn)};
  return id;
}

void App::ClearTimer(int id) { impl_->timers.erase(id); }

// The lock lets other threads hand work to the thread that calls Step. Tasks posted before Start
// wait for the first frame.
void App::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(impl_->post_mu);
  impl_->posted.push_back(std::move(fn));
}

int App::OnAppEvent(std::function<void(const std::string&)> fn) {
  int id = impl_->next_app++;
  impl_->app_listeners.push_back({id, std::move(fn)});
  return id;
}

void App::OffAppEvent(int id) {
  auto& v = impl_->app_listeners;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.first == id; }), v.end());
}

void App::KeepAwake(bool on) {
  impl_->awake = on;
  if (!impl_->started) return;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool App::KeptAwake() const { return impl_->awake; }

// Moves only when Step advances the clock, so callbacks within one frame read the same time.
double App::Now() const { return impl_->now; }
int64_t App::FrameCount() const { return impl_->frames; }

uint32_t App::WindowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

int App::MaxTextureSize() const {
  SDL_RendererInfo info;
  if (!impl_->sdl || SDL_GetRendererInfo(impl_->sdl, &info) != 0) return 0;
  int w = info.max_texture_width, h = info.max_texture_height;
  // A limit of 0 or less counts as unreported, and the other one then decides: 0 and 4096 give
  // 4096, as do 8192 and 4096. With neither reported the result is 0.
  if (w <= 0) return h > 0 ? h : 0;
  return h > 0 && h < w ? h : w;
}

Picture App::ReadFrame() {
  Impl& m = *impl_;
  if (!m.started || !m.sdl) return Picture();
  if (m.surface) {
    // SDL batches draw calls; without the flush the surface could lack the latest ones.
    SDL_RenderFlush(m.sdl);
    Picture p(m.surface->w, m.surface->h);
    if (SDL_MUSTLOCK(m.surface)) SDL_LockSurface(m.surface);
    for (int y = 0; y < p.height; ++y) {
      // Surface rows lie pitch bytes apart, which can be more than width x 4, so the picture is
      // copied row by row.
      const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m.surface->pixels) + size_t(y) * m.surface->pitch);
      std::copy(row, row + p.width, p.pixels.begin() + long(y) * p.width);
    }
    if (SDL_MUSTLOCK(m.surface)) SDL_UnlockSurface(m.surface);
    return p;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.sdl, &w, &h);
  Picture p(w, h);
  // Here the rows are packed, w * 4 bytes each, which matches the picture's pixel array.
  SDL_RenderReadPixels(m.sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), w * 4);
  return p;
}
