#include "hard_inputs/mmenu/ControlSetterKB.h"

#include "Game.h"
#include "menu/SmallMenu.h"

ControlSetterKB::ControlSetterKB() {
  back_function = [] {
    if (Game::mainMenu) Game::mainMenu->GoToPrevPage();
  };
}

void ControlSetterKB::KeyboardInput(KeyEvent& e, bool down) {
  if (!down || !through_function) return;
  ThroughFn fn = through_function;  // the call ends the capture, which replaces this object
  fn(e);
}
