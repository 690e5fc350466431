#include "sys/HardInput.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/KeyTable.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

HardInput::HardInput() {
  Input& in = Input::Get();
  key_listener_ = in.OnKey([this](KeyEvent& e) { OnKey(e); });
  if (in.PadsSupported()) {
    gameInput = &in;
    pad_listener_ = in.OnPad([this](const PadEvent& e) { OnPad(e); });
    // Pads attached before the hub stood follow the same rule as pads added later.
    SetAllControllers(false);
  }
}

HardInput::~HardInput() {
  Input& in = Input::Get();
  in.OffKey(key_listener_);
  if (pad_listener_) in.OffPad(pad_listener_);
  Sys::hardInput.Leave(this);
}

void HardInput::SetInputObject(std::shared_ptr<HardBoard> object) {
  if (current_) {
    // Keep the old object alive through its own UnsetMe, which may drop the last other reference.
    std::shared_ptr<HardBoard> old = current_;
    old->UnsetMe();
    old->through_function = nullptr;
    old->back_function = nullptr;
  }
  current_ = std::move(object);
  input_on_ = current_ != nullptr;
  pressed_half_.clear();
  if (current_) {
    Sys::Out("Setting " + current_->Name() + " as main hard input controller", "HardInput");
    auto keep = current_;
    keep->SetMe();
  }
}

void HardInput::UnsetHardInputObject() {
  Sys::Out("Unsetted all inputs", "HardInput");
  current_.reset();
  input_on_ = false;
  pressed_half_.clear();
}

void HardInput::SetBackFunction(HardBoard::BackFn fn) {
  if (current_) current_->SetBackFunction(std::move(fn));
}
void HardInput::SetTunnelFunction(HardBoard::ThroughFn fn) {
  if (current_) current_->ThroughFunction(std::move(fn));
}
void HardInput::SetPadFunction(HardBoard::PadFn fn) {
  if (current_) current_->pad_function = std::move(fn);
}

void HardInput::BackFunction() {
  if (!current_ || !current_->back_function) return;
  auto keep = current_;
  HardBoard::BackFn fn = keep->back_function;  // the call may replace the object or its function
  fn();
}

void HardInput::ManualInput(KeyEvent& e) {
  if (!current_) return;
  auto keep = current_;
  keep->KeyboardInput(e, e.down);
}

bool HardInput::IsBackKey(int key_code) {
  return key_code == KeyTable::BACK || key_code == KeyTable::MENU || key_code == 27 || key_code == 8;
}

void HardInput::OnKey(KeyEvent& e) {
  if (!infocus()) return;  // the focused text field gets the key with its default action
  e.PreventDefault();
  if (!input_on_ || !current_) return;
  auto keep = current_;
  if (e.down && IsBackKey(e.key_code) && keep->back_function) {
    HardBoard::BackFn fn = keep->back_function;
    fn();
    return;
  }
  keep->KeyboardInput(e, e.down);
}

std::string HardInput::WantedPadId() {
  return Sys::connector ? Disk::Lower(Sys::connector->PadId()) : std::string();
}

void HardInput::SetAllControllers(bool force) {
  if (!gameInput) return;
  std::string want = WantedPadId();
  // Copy the instances first: enabling does not change the list, but keep the loop independent of it.
  std::vector<std::pair<int, std::string>> pads;
  for (const PadDevice& p : gameInput->Pads()) pads.emplace_back(p.instance, p.id);
  for (auto& [instance, id] : pads)
    gameInput->SetPadEnabled(instance, force || (!want.empty() && Disk::Lower(id) == want));
}

void HardInput::UnsetAllControllers() {
  if (!gameInput) return;
  std::vector<int> pads;
  for (const PadDevice& p : gameInput->Pads()) pads.push_back(p.instance);
  for (int instance : pads) gameInput->SetPadEnabled(instance, false);
}

void HardInput::OnPad(const PadEvent& e) {
  if (!gameInput) return;
  if (e.kind == PadEvent::ADDED) {
    std::string want = WantedPadId();
    gameInput->SetPadEnabled(e.instance, !want.empty() && Disk::Lower(e.device_id) == want);
    return;
  }
  if (e.kind == PadEvent::REMOVED) {
    gameInput->SetPadEnabled(e.instance, false);  // gone from the list already; harmless
    return;
  }
  if (!current_) return;
  auto keep = current_;
  last_gid = e.control;
  last_device = e.device_id;
  double v = std::floor(e.value * 10 + 0.5) / 10;
  if (e.min_value < 0) {
    // An axis that jumps across lets go of the half it leaves, so that half is not left held. The state is
    // set before the calls, which may replace the input object.
    const int was = pressed_half_[e.control];
    if (v > 0) {
      pressed_half_[e.control] = v > 0.6 ? 1 : 0;
      if (was < 0) keep->GamePadInput(e.control + "M", false);
      keep->GamePadInput(e.control + "P", v > 0.6);
    } else if (v < 0) {
      pressed_half_[e.control] = v < -0.6 ? -1 : 0;
      if (was > 0) keep->GamePadInput(e.control + "P", false);
      keep->GamePadInput(e.control + "M", v < -0.6);
    } else {
      pressed_half_[e.control] = 0;
      keep->GamePadInput(e.control + "P", false);
      keep->GamePadInput(e.control + "M", false);
    }
  } else {
    keep->GamePadInput(e.control, v > 0.5);
  }
}
