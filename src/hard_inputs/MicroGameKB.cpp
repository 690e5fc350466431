/*
 * Translates bound keys and pad controls into action codes and passes them to the current
 * micro-game. Both lookups return -1 when nothing matches, and such input is dropped.
 */
#include "hard_inputs/MicroGameKB.h"

#include <utility>

#include "Game.h"
#include "microgames/MgButtons.h"
#include "microgames/MicroGame.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

MicroGameKB::MicroGameKB() {
  // Held weakly so that this object does not keep a finished game alive. The game must be
  // registered before this is constructed, or back does nothing.
  std::weak_ptr<MicroGame> game = Game::microgame;
  back_function = [game] {
    auto g = game.lock();
    if (g && g->Running()) g->BackButton();
  };
}

int MicroGameKB::KeyAction(unsigned key) {
  // Code 0 is refused up front, so it cannot match a binding that is itself 0.
  if (!Game::user || key == 0) return -1;
  const KCControls& k = Game::user->keyboard;
  const std::pair<unsigned, int> order[] = {
      {k.up, MgButtons::UP},     {k.down, MgButtons::DOWN}, {k.left, MgButtons::LEFT},
      {k.right, MgButtons::RIGHT}, {k.fire, MgButtons::FIRE}, {k.jump, MgButtons::JUMP},
      {k.e, MgButtons::ACTION},  {k.q, MgButtons::ACTION},  {k.r, MgButtons::RELOAD},
  };
  // The first match wins: a key bound to both fire and e gives FIRE.
  for (const auto& [bound, code] : order)
    if (bound == key) return code;
  return -1;
}

int MicroGameKB::PadAction(const std::string& control) {
  if (!Game::user || control.empty()) return -1;
  const PadControls& p = Game::user->pad;
  const std::pair<const std::string*, int> order[] = {
      {&p.up, MgButtons::UP},       {&p.down, MgButtons::DOWN}, {&p.left, MgButtons::LEFT},
      {&p.right, MgButtons::RIGHT}, {&p.fire, MgButtons::FIRE}, {&p.jump, MgButtons::JUMP},
      {&p.r, MgButtons::RELOAD},    {&p.q, MgButtons::ACTION},  {&p.e, MgButtons::ACTION},
      {&p.back, MgButtons::BACK},
  };
  for (const auto& [bound, code] : order)
    if (*bound == control) return code;
  return -1;
}

void MicroGameKB::KeyboardInput(KeyEvent& e, bool down) {
  const int code = KeyAction(unsigned(e.key_code));
  // The call may end the game; keep it until this event is done.
  if (auto game = Game::microgame; game && code >= 0) game->InputAction(code, down);
  // The game is fetched again, as the action above may have ended or replaced it.
  if (Sys::DEBUG && down)
    if (auto game = Game::microgame) game->DevInput(e.key_code);
}

void MicroGameKB::GamePadInput(const std::string& control, bool down) {
  const int code = PadAction(control);
  // Back acts on press only, and its release is swallowed here too, so neither reaches the game as
  // an action.
  if (code == MgButtons::BACK) {
    if (down && back_function) {
      // A copy, so the function survives if the call replaces this object.
      BackFn fn = back_function;
      fn();
    }
    return;
  }
  if (auto game = Game::microgame; game && code >= 0) game->InputAction(code, down);
}
