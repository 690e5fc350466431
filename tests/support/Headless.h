#pragma once
// The headless harness: every test that drives the real system goes through it.
//
//   Headless h;                         // or Headless h(HeadlessOptions{...})
//   h.Start();                          // injects the device facts, starts App headless (dummy SDL video,
//                                       // software renderer over a surface of the stage size)
//   App::Get().GetStage()->AddChild(...);  // or start the game on top of it
//   h.KeyDown(87); h.StepFrames(1);     // input is pushed as SDL events and handled at the next frame
//   uint32_t c = h.ReadPixel(10, 10);   // 0xAARRGGBB of what the last frame drew
//   h.Stop();                           // (also done by the destructor) App::Shutdown, facts reset
//
// Options: the stage size, the injected screen resolution, platform string ("pc", "android", "ios",
// "macos"), device language and folders. Empty folders become fresh subfolders of a temporary folder
// that lives as long as the harness ("documents/" and "storage/"); the application folder defaults to the
// source tree's data/. Time is simulated: each frame advances App::Now() by 1000 / frame rate ms.
// Pointer positions are stage pixels. Touch ids given here are SDL finger ids; the display events carry
// the platform's own touch ids (1, 2, ... in order of first contact). Pads are SDL virtual joysticks, so
// they pass through the same code as real ones; PadAdded returns the pad's instance id.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/gfx/Picture.h"
#include "support/TempFolder.h"

struct HeadlessOptions {
  int width = 640, height = 480;                  // stage size
  int screen_width = 1920, screen_height = 1080;  // injected screen resolution
  std::string platform = "pc";
  std::string language = "en";
  std::string os = "Linux";
  bool debugger_runtime = false;
  std::string touchscreen = "none";
  std::string folder_app;        // empty: the source tree's data/
  std::string folder_documents;  // empty: <temp>/documents/
  std::string folder_storage;    // empty: <temp>/storage/
  std::string dev_marker_folder;
};

class Headless {
 public:
  explicit Headless(HeadlessOptions o = {});
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // Sets Device::Facts() from the options. Start() calls it; a caller that starts the system some other
  // way (the game's own entry point) calls it first.
  void InjectFacts();
  bool Start();
  // The same with the usual options set in one go (folders stay temporary).
  bool Start(int width, int height, const std::string& platform = "pc", const std::string& language = "en");
  void Stop();
  bool Started() const;
  Stage& GetStage();
  const std::string& TempPath() const { return temp_->path; }
  HeadlessOptions& Options() { return opt_; }

  // Runs n frames; stops early (false) once the app is quitting.
  bool StepFrames(int n = 1);

  void KeyDown(int key_code, bool shift = false, bool ctrl = false, bool alt = false);
  void KeyUp(int key_code, bool shift = false, bool ctrl = false, bool alt = false);
  void KeyPress(int key_code);  // down, a frame, up, a frame
  void TypeText(const std::string& utf8);

  void PointerMove(double x, double y);
  void PointerDown(double x, double y, MouseButton button = MouseButton::LEFT);
  void PointerUp(double x, double y, MouseButton button = MouseButton::LEFT);
  void Click(double x, double y);  // move, down, up and one frame
  void Wheel(int delta);
  void Touch(long long finger, TouchPhase phase, double x, double y);

  int PadAdded(int axes = 6, int buttons = 16, int hats = 0);  // a frame runs so the pad is seen
  void PadRemoved(int instance);
  void PadAxis(int instance, int axis, double value);  // -1..1
  void PadButton(int instance, int button, bool down);
  void PadHat(int instance, int hat, uint8_t sdl_hat_value);  // SDL_HAT_UP | SDL_HAT_RIGHT ...

  void CloseWindow();  // the user closes the window (window close event, then quit)
  void Focus(bool gained);
  void ResizeWindow(int w, int h);  // the user resizes the window
  void RenderDeviceReset();         // the graphics device lost every texture (handled at the next frame)

  Picture Snapshot();  // the pixels of the last frame
  uint32_t ReadPixel(int x, int y);

 private:
  HeadlessOptions opt_;
  std::unique_ptr<TempFolder> temp_;
};
