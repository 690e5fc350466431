#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Stage;
class Renderer;

struct AppOptions {
  std::string title = "Grubwick";
  bool headless = false;  // SDL dummy video/audio, software renderer over a surface
  int width = 0, height = 0;  // initial window size; 0 = decided later by the system (stage sizing)
  double idle_seconds = 300;  // no input for this long sends "userIdle" once
};

// The one thread's main loop: window, frame events at the stage's frame rate, main-thread timers, a queue
// of completions posted by platform services (sound ends, HTTP answers), application events and quitting.
class App {
 public:
  static App& Get();

  bool Start(const AppOptions& options);  // opens the window (or the headless surface) and makes the stage
  bool Started() const;
  bool Headless() const;
  Stage* GetStage();
  // The drawing pass of the window (or of the headless surface); null before Start. Benchmarks draw a
  // frame with it alone, without the rest of a step.
  Renderer* GetRenderer();

  int Run();    // runs frames until Quit, paced at the stage's frame rate; returns the exit code
  bool Step();  // one frame: input, timers, posted tasks, frame events, drawing. False once quitting.
  void Quit(int code = 0);
  bool Quitting() const;
  int ExitCode() const;
  void Shutdown();  // closes the window; the next Start begins afresh (tests run many starts per process)

  // Timers on the main thread, advanced by the loop (never by another thread). Milliseconds. A timer
  // runs at most once per frame; one set to 0 runs in the next frame.
  int SetTimeout(double ms, std::function<void()> fn);
  int SetInterval(double ms, std::function<void()> fn);
  void ClearTimer(int id);
  // Runs fn on the main thread between frames; may be called from any thread.
  void Post(std::function<void()> fn);

  // Application events: "exiting" (the window was closed; afterwards the app quits with code 0 unless a
  // listener quit already), "deactivate" and "activate" (focus), "userIdle" (no input for a while),
  // "context3DCreate" (the graphics device was reset and its textures restored from their CPU copies).
  int OnAppEvent(std::function<void(const std::string&)> fn);
  void OffAppEvent(int id);
  void KeepAwake(bool on);
  bool KeptAwake() const;

  // Milliseconds since the app started (headless: advances by one frame per Step).
  double Now() const;
  int64_t FrameCount() const;

  // What the last frame drew, as a picture of the stage size (headless: the surface itself).
  Picture ReadFrame();
  uint32_t WindowId() const;  // SDL's id of the window (tests push window events with it)
  // The renderer's largest texture side in pixels; 0 when it names no limit (the software renderer).
  int MaxTextureSize() const;
  // Hands the renderer every texture the stage's tree draws, and `more`, ahead of the frame that first
  // draws them (a screen built behind a loading sheet shows its first frame without the uploads).
  void PreloadTextures(const std::vector<TexturePtr>& more = {});

  struct Impl;

 private:
  App();
  ~App();
  std::unique_ptr<Impl> impl_;
};
