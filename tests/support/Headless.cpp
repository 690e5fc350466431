/*
 * Runs the real app without a visible window and feeds it made-up input. Start replaces the device
 * facts and then starts the single App; keyboard, pointer, touch and window methods queue SDL
 * events, while the pad methods change SDL virtual joysticks. What is queued takes effect when a
 * frame runs, so a test calls StepFrames before it looks at the result, except after the few
 * helpers that step by themselves. The App and the facts are process-wide, so harnesses must not
 * overlap.
 */
#include "support/Headless.h"

#include <SDL.h>

#include <algorithm>

#include "platform/files/FileSystem.h"
#include "platform/input/KeyTable.h"

#ifndef GW_TEST_DATA_DIR
#define GW_TEST_DATA_DIR GW_SOURCE_DATA_DIR
#endif

Headless::Headless(HeadlessOptions o) : opt_(std::move(o)), temp_(std::make_unique<TempFolder>()) {}

// The destructor body runs before the members go, so the app shuts down while its temporary folder
// still exists.
Headless::~Headless() { Stop(); }

// Fills a fresh record and assigns it whole at the end, so nothing from earlier facts lingers. The
// documents and storage folders are created here; the desktop folder is only named.
void Headless::InjectFacts() {
  DeviceFacts f;
  f.platform = opt_.platform;
  f.screen_width = opt_.screen_width;
  f.screen_height = opt_.screen_height;
  f.os = opt_.os;
  f.language = opt_.language;
  f.debugger_runtime = opt_.debugger_runtime;
  f.touchscreen = opt_.touchscreen;
  f.folder_app = opt_.folder_app.empty() ? std::string(GW_TEST_DATA_DIR) : opt_.folder_app;
  f.folder_documents = opt_.folder_documents.empty() ? temp_->path + "documents/" : opt_.folder_documents;
  f.folder_storage = opt_.folder_storage.empty() ? temp_->path + "storage/" : opt_.folder_storage;
  f.dev_marker_folder = opt_.dev_marker_folder;
  f.folder_desktop = temp_->path + "desktop/";
  f.headless = true;
  f.injected = true;
  FileSystem::MakeDirs(f.folder_documents);
  FileSystem::MakeDirs(f.folder_storage);
  Device::Facts() = f;
}

bool Headless::Start() {
  InjectFacts();
  AppOptions ao;
  ao.headless = true;
  ao.width = opt_.width;
  ao.height = opt_.height;
  return App::Get().Start(ao);
}

// The values are stored in the options, so a later Start without arguments uses them again.
bool Headless::Start(int width, int height, const std::string& platform, const std::string& language) {
  opt_.width = width;
  opt_.height = height;
  opt_.platform = platform;
  opt_.language = language;
  return Start();
}

// Can be called repeatedly or before any Start: the app is shut down only if it runs. The facts go
// back to their defaults, not to what they were before the harness.
void Headless::Stop() {
  if (App::Get().Started()) App::Get().Shutdown();
  Device::Facts() = DeviceFacts{};
}

bool Headless::Started() const { return App::Get().Started(); }
// Dereferences the app's stage, so the app must be started first.
Stage& Headless::GetStage() { return *App::Get().GetStage(); }

bool Headless::StepFrames(int n) {
  for (int i = 0; i < n; ++i)
    if (!App::Get().Step()) return false;
  return true;
}

namespace {
void PushKey(bool down, int code, bool shift, bool ctrl, bool alt) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.windowID = App::Get().WindowId();
  // The game's key number is turned into a scancode, and the keycode is then derived from that, so
  // both fields of the event name the same key.
  SDL_Scancode sc = SDL_Scancode(KeyTable::ToScancode(code));
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  // The modifiers are only flags on this event; no separate key events are sent for shift, ctrl or
  // alt.
  Uint16 mod = 0;
  if (shift) mod |= KMOD_LSHIFT;
  if (ctrl) mod |= KMOD_LCTRL;
  if (alt) mod |= KMOD_LALT;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, double x, double y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so only the member that belongs to the type may be filled. Coordinates
  // lose their fraction: 10.9 becomes 10.
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = App::Get().WindowId();
    e.motion.x = int(x);
    e.motion.y = int(y);
  } else {
    e.button.windowID = App::Get().WindowId();
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(x);
    e.button.y = int(y);
  }
  SDL_PushEvent(&e);
}

void PushWindow(Uint8 ev, int d1 = 0, int d2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = App::Get().WindowId();
  e.window.event = ev;
  e.window.data1 = d1;
  e.window.data2 = d2;
  SDL_PushEvent(&e);
}

// SDL finds only joysticks that have been opened, so this is null for a pad the app has not picked
// up or has closed, and the pad setters then do nothing.
SDL_Joystick* Joy(int instance) { return SDL_JoystickFromInstanceID(instance); }
}  // namespace

void Headless::KeyDown(int code, bool shift, bool ctrl, bool alt) { PushKey(true, code, shift, ctrl, alt); }
void Headless::KeyUp(int code, bool shift, bool ctrl, bool alt) { PushKey(false, code, shift, ctrl, alt); }

void Headless::KeyPress(int code) {
  KeyDown(code);
  // A frame between the two events lets the game see the key held; otherwise press and release
  // would be handled in the same frame.
  StepFrames(1);
  KeyUp(code);
  StepFrames(1);
}

void Headless::TypeText(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = App::Get().WindowId();
  // SDL's text field holds 32 bytes and the last stays zero as terminator, so at most 31 bytes are
  // sent and longer text must go in pieces.
  size_t n = std::min(utf8.size(), sizeof(e.text.text) - 1);
  std::copy(utf8.begin(), utf8.begin() + long(n), e.text.text);
  SDL_PushEvent(&e);
}

void Headless::PointerMove(double x, double y) { PushMouse(SDL_MOUSEMOTION, x, y); }
namespace {
Uint8 SdlButton(MouseButton b) {
  return b == MouseButton::RIGHT ? SDL_BUTTON_RIGHT : (b == MouseButton::MIDDLE ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT);
}
}  // namespace

void Headless::PointerDown(double x, double y, MouseButton b) { PushMouse(SDL_MOUSEBUTTONDOWN, x, y, SdlButton(b)); }
void Headless::PointerUp(double x, double y, MouseButton b) { PushMouse(SDL_MOUSEBUTTONUP, x, y, SdlButton(b)); }

void Headless::Click(double x, double y) {
  // The move comes first so that the pointer is already over the target when the button goes down;
  // one frame then handles all three events.
  PointerMove(x, y);
  PointerDown(x, y);
  PointerUp(x, y);
  StepFrames(1);
}

void Headless::Wheel(int delta) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = App::Get().WindowId();
  e.wheel.y = delta;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void Headless::Touch(long long finger, TouchPhase phase, double x, double y) {
  SDL_Event e{};
  e.type = phase == TouchPhase::BEGIN ? SDL_FINGERDOWN : (phase == TouchPhase::MOVE ? SDL_FINGERMOTION : SDL_FINGERUP);
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  Stage& st = GetStage();
  // SDL gives finger positions as fractions of the window: x 320 on a stage 640 wide is sent as
  // 0.5. The lower limit of 1 avoids dividing by a zero size.
  e.tfinger.x = float(x / std::max(1, st.StageWidth()));
  e.tfinger.y = float(y / std::max(1, st.StageHeight()));
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

int Headless::PadAdded(int axes, int buttons, int hats) {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
  if (index < 0) return -1;
  // The device index shifts when pads come and go, so the lasting instance id is what callers get.
  // The frame that follows lets the app open the pad.
  int inst = SDL_JoystickGetDeviceInstanceID(index);
  StepFrames(1);
  return inst;
}

void Headless::PadRemoved(int instance) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
      // Detaching renumbers the remaining devices, so the search ends here. No frame is run, so
      // the app notices at the next step.
      SDL_JoystickDetachVirtual(i);
      return;
    }
}

void Headless::PadAxis(int instance, int axis, double value) {
  // Scales to SDL's 16-bit range after clamping: 0.5 becomes 16383, and -1 or anything below it
  // becomes -32767.
  if (SDL_Joystick* j = Joy(instance))
    SDL_JoystickSetVirtualAxis(j, axis, Sint16(std::clamp(value, -1.0, 1.0) * 32767));
}

void Headless::PadButton(int instance, int button, bool down) {
  if (SDL_Joystick* j = Joy(instance)) SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0);
}

void Headless::CloseWindow() {
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  // SDL follows the closing of the last window with a quit event, but a pushed event does not set
  // that off, so it is queued by hand.
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
}

void Headless::Focus(bool gained) { PushWindow(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST); }

void Headless::RenderDeviceReset() {
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
}

void Headless::ResizeWindow(int w, int h) { PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, w, h); }

Picture Headless::Snapshot() { return App::Get().ReadFrame(); }

// Reads back the whole frame for a single pixel; to check many, take one Snapshot and read from
// it.
uint32_t Headless::ReadPixel(int x, int y) { return Snapshot().GetPixel32(x, y); }

void Headless::PadHat(int instance, int hat, uint8_t value) {
  if (SDL_Joystick* j = Joy(instance)) SDL_JoystickSetVirtualHat(j, hat, value);
}
