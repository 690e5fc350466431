#pragma once
#include <map>
#include <memory>
#include <string>

#include "sys/HardBoard.h"
#include "sys/KeyFocus.h"

class Input;
struct KeyEvent;
struct PadEvent;

// The key and game-pad hub (Sys::hardInput): every key event and every change of a listened pad's
// control goes to the one current input object. The hub itself knows only the back keys, the text-focus
// rule (while a text field holds the keyboard, `focus`, keys go to no object) and which pad is listened
// to (the one whose id is the connector's PadId, in lower case).
class HardInput {
 public:
  Input* gameInput = nullptr;  // the game-controller service where the platform has one
  KeyFocus focus;              // the text field that holds the keyboard, if any
  std::string last_gid;        // the pad control that changed last
  std::string last_device;     // and the id of its pad

  HardInput();
  virtual ~HardInput();
  HardInput(const HardInput&) = delete;
  HardInput& operator=(const HardInput&) = delete;

  void SetInputObject(std::shared_ptr<HardBoard> object);
  void UnsetHardInputObject();
  HardBoard* Current() const { return current_.get(); }
  // True normally; false while a text field holds the keyboard (then keys are neither stopped nor routed).
  bool infocus() const { return !focus.Held(); }
  bool InputOn() const { return input_on_; }

  void SetBackFunction(HardBoard::BackFn fn);
  void SetTunnelFunction(HardBoard::ThroughFn fn);
  void SetPadFunction(HardBoard::PadFn fn);
  void BackFunction();
  void ManualInput(KeyEvent& e);

  void SetAllControllers(bool force = true);
  void UnsetAllControllers();

  // The pad id that is listened to: the connector's PadId in lower case ("" listens to none).
  static std::string WantedPadId();
  static bool IsBackKey(int key_code);

 private:
  void OnKey(KeyEvent& e);
  void OnPad(const PadEvent& e);
  std::shared_ptr<HardBoard> current_;
  bool input_on_ = false;
  // The half of each axis that the current object was last told is pressed: +1 "P", -1 "M".
  std::map<std::string, int> pressed_half_;
  int key_listener_ = 0;
  int pad_listener_ = 0;
};
