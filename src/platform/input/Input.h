#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

union SDL_Event;

struct KeyEvent {
  bool down = true;
  int key_code = 0;   // virtual-key number (KeyTable)
  int char_code = 0;  // the character the key gives with the current modifiers (US layout), 0 for none
  bool ctrl = false, shift = false, alt = false;
  bool repeat = false;  // auto-repeat of a held key
  bool default_prevented = false;
  void PreventDefault() { default_prevented = true; }
};

// A game controller as the system sees it: id = SDL's GUID in lower case; controls "axis_N" (-1..1) and
// "button_N" (0..1). A hat (a d-pad that reports as one) counts as four more buttons after the real ones,
// up, right, down, left. A pad reports its controls only while enabled (off when it is added).
struct PadDevice {
  int instance = -1;  // SDL joystick instance id
  std::string id;
  std::string name;
  int num_axes = 0, num_buttons = 0, num_hats = 0;
  bool enabled = false;
  std::vector<uint8_t> hats;  // last state of each hat
};

struct PadEvent {
  enum Kind { ADDED, REMOVED, CONTROL } kind = CONTROL;
  std::string device_id;
  int instance = -1;
  std::string control;   // "axis_N" or "button_N"
  double value = 0;      // axes -1..1, buttons 0 or 1
  double min_value = 0;  // -1 for axes, 0 for buttons
};

// Keyboard, text and game-controller input of the application, delivered on the main thread between
// frames in the order the platform gives them. Pointer and touch input go to the display tree instead
// (Stage). The key hub of the system listens here.
class Input {
 public:
  static Input& Get();

  int OnKey(std::function<void(KeyEvent&)> fn);  // key down and key up
  void OffKey(int id);
  int OnText(std::function<void(const std::string& utf8)> fn);  // typed text (text fields)
  void OffText(int id);
  int OnPad(std::function<void(const PadEvent&)> fn);  // pads added and removed, control changes
  void OffPad(int id);

  bool IsDown(int key_code) const;
  const std::vector<PadDevice>& Pads() const { return pads_; }
  void SetPadEnabled(int instance, bool on);
  bool PadsSupported() const { return true; }
  void StartTextInput(bool on);
  // The system clipboard's text, "" when it holds none (text fields paste from it).
  std::string ClipboardText() const;
  void SetClipboardText(const std::string& utf8);

  // The app layer feeds SDL events here; returns true when the event was input of this kind.
  bool Handle(const SDL_Event& e);
  // Forgets listeners, pads and held keys (app shutdown).
  void Reset();

  // Delivery (public so tests and the harness can drive it without SDL).
  void DeliverKey(KeyEvent& e);
  void DeliverPad(const PadEvent& e);

  static int CharCodeOf(int sdl_keycode, bool shift, bool caps);

 private:
  Input() = default;
  void PadAdded(int device_index);
  void PadRemoved(int instance);
  PadDevice* Pad(int instance);
  template <class F>
  struct Slot {
    int id;
    F fn;
  };
  std::vector<Slot<std::function<void(KeyEvent&)>>> keys_;
  std::vector<Slot<std::function<void(const std::string&)>>> texts_;
  std::vector<Slot<std::function<void(const PadEvent&)>>> pads_l_;
  int next_ = 1;
  std::vector<int> held_;
  std::vector<PadDevice> pads_;
  std::vector<void*> opened_;  // SDL_Joystick handles, parallel to pads_
};
