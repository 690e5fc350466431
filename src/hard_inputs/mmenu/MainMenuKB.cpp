#include "hard_inputs/mmenu/MainMenuKB.h"

#include "Game.h"
#include "hard_inputs/FakeMouse.h"
#include "playerdata/User.h"

namespace {
constexpr int LEFT = 1, DOWN = 2, RIGHT = 4, UP = 8;
}

MainMenuKB::MainMenuKB() { FakeMouse::On(); }

void MainMenuKB::UnsetMe() { FakeMouse::Off(); }

// The menu's object replaced by a new one (the controls page ending a key capture, a name typed): the old
// one's UnsetMe came after this one's constructor and turned the cursor off.
void MainMenuKB::SetMe() {
  if (!FakeMouse::Running()) FakeMouse::On();
}

void MainMenuKB::GamePadInput(const std::string& control, bool pressed) {
  if (pad_function) {
    if (pressed) {
      PadFn fn = pad_function;  // the call may replace it
      fn(control);
    }
    return;
  }
  if (!Game::user || control.empty()) return;
  const PadControls& p = Game::user->pad;
  // The first binding that matches acts alone.
  if (control == p.up) return FakeMouse::Move(UP, pressed);
  if (control == p.down) return FakeMouse::Move(DOWN, pressed);
  if (control == p.left) return FakeMouse::Move(LEFT, pressed);
  if (control == p.right) return FakeMouse::Move(RIGHT, pressed);
  if (control == p.e || control == p.jump || control == p.fire) {
    if (pressed) FakeMouse::Click();
    return;
  }
  if (control == p.back && pressed && back_function) {
    BackFn fn = back_function;
    fn();
  }
}

void MainMenuKB::KeyboardInput(KeyEvent& e, bool pressed) {
  if (through_function || !Game::user) return;
  const unsigned code = unsigned(e.key_code);
  if (code == 0) return;
  const KCControls& k = Game::user->keyboard;
  if (code == k.up) return FakeMouse::Move(UP, pressed);
  if (code == k.down) return FakeMouse::Move(DOWN, pressed);
  if (code == k.left) return FakeMouse::Move(LEFT, pressed);
  if (code == k.right) return FakeMouse::Move(RIGHT, pressed);
  if (code == k.fire || code == k.e) {
    if (pressed) FakeMouse::Click();
  }
}
