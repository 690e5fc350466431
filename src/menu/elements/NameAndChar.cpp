/*
 * Shows a label and a value in two boxes and turns a click into a wait for one key. Toggle chooses
 * between StartCapture, which sends keys to OnKey through a tunnel function, and EndCapture, which
 * installs the main menu's input again. A key ends the capture before the callback runs, so the
 * callback finds the row inactive and may set a new value.
 */
#include "menu/elements/NameAndChar.h"

#include "hard_inputs/mmenu/ControlSetterKB.h"
#include "menu/elements/FilledCornersRect.h"
#include "platform/input/Input.h"
#include "sys/BlinkDo.h"
#include "sys/Executer.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

NameAndChar::NameAndChar(const std::string& label_key, const std::string& value, double w, double w_2, Callback cb)
    : valler(value), wd(w_2 - 3), on(std::move(cb)) {
  AddChild(std::make_shared<FilledCornersRect>(BOX, w, 14));
  auto value_box = std::make_shared<FilledCornersRect>(BOX, w_2, 14);
  value_box->x = w + 1;
  AddChild(value_box);
  auto label = RastTextField::Make(label_key);
  label->x = 2;
  TextFit::Into(*label, w - 4, 14);  // two pixels of the box clear at both sides
  label->y = (14 - label->Height()) / 2;  // 1 at full size
  AddChild(label);
  value_x_ = w + 3;
  hand_cursor = true;
  Set();
  click_id_ = On(EventType::CLICK, [this](DisplayEvent&) { Toggle(); });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    Off(click_id_);
    Off(removed_id_);
  });
}

void NameAndChar::Set(const std::string& value) {
  if (!value.empty()) valler = value;
  // The field is made anew, so a blink or a reduced size left on the old one does not carry over.
  // An empty value redraws the one already kept.
  if (value_) RemoveChild(value_.get());
  value_ = RastTextField::Make("", 0, 0, RastFontStyle("", VALUE));
  value_->Text(valler);
  value_->x = value_x_;
  // For w_2 of 40, wd is 37 and the text gets 36, which leaves 2 pixels of its box clear at each
  // side.
  TextFit::Into(*value_, wd - 1, 14);
  value_->y = (14 - value_->Height()) / 2;
  AddChild(value_);
}

void NameAndChar::Toggle() {
  // Keeps the row alive until the switch is done, even if changing the input drops the last other
  // reference.
  auto hold = weak_from_this().lock();
  active ? EndCapture() : StartCapture();
}

void NameAndChar::StartCapture() {
  active = true;
  BlinkDo{value_, 100, 1000, 0.2};
  if (!Sys::hardInput) return;
  Sys::hardInput->SetInputObject(std::make_shared<ControlSetterKB>());
  // The tunnel function may outlast the row; a key that comes after that is ignored.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  Sys::hardInput->SetTunnelFunction([self](KeyEvent& e) {
    if (auto hold = self.lock()) static_cast<NameAndChar*>(hold.get())->OnKey(e.char_code, e.key_code);
  });
}

void NameAndChar::EndCapture() {
  active = false;
  Set();
  Executer::services.install_input(Executer::MAIN_MENU);
}

void NameAndChar::OnKey(int char_code, int key_code) {
  auto hold = weak_from_this().lock();
  EndCapture();
  // A copy is called, so the callback may replace on while it runs.
  Callback fn = on;
  if (fn) fn(*this, char_code, key_code);
}
