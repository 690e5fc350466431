/*
 * Handles keys while the movement set is still open: actions go straight to the player logic, and
 * a movement key selects its set and is then sent again as ordinary input.
 */
#include "hard_inputs/ColdStarter.h"

#include <algorithm>
#include <array>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "playerdata/User.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"

namespace {
// The order of codes within a set does not matter, as only membership is tested.
constexpr std::array<int, 4> WASD = {87, 65, 83, 68};
constexpr std::array<int, 4> NUM_PAD = {104, 98, 100, 102};
constexpr std::array<int, 4> ARROWS = {38, 40, 37, 39};

bool In(const std::array<int, 4>& set, int code) { return std::find(set.begin(), set.end(), code) != set.end(); }
}  // namespace

void ColdStarter::SetFromTouch(KeyEvent& e) {
  if (!Game::user) return;
  const bool down = e.down;
  const unsigned code = unsigned(e.key_code);
  // The set calls below change the user's record through this reference, while defaults are filled
  // in on the copy.
  KCControls& keys = Game::user->keyboard;
  KCControls k = keys;
  k.ChekMe();  // a binding never set is the record's default
  PlayerLogic* p = Logic::Of<PlayerLogic>();
  if (p && code != 0) {
    if (code == k.fire)
      p->fire(down);
    else if (code == k.jump)
      p->jump(down);
    else if (code == k.e)
      p->action(down);
    else if (code == k.q) {
      if (down) p->SwitchHero(1);
    } else if (code == k.r)
      p->reload(down);
  }
  if (In(WASD, e.key_code))
    keys.WASD_c();
  else if (In(NUM_PAD, e.key_code))
    keys.PAD_c();
  else if (In(ARROWS, e.key_code))
    keys.ARR_c();
  // The through function comes off first; with it still installed, the repeated key could end up
  // here again.
  if (!Game::user->settings.cold_keyboard && Sys::hardInput) {
    // The set is chosen: keys now go by the record, starting with this one.
    Sys::hardInput->SetTunnelFunction(nullptr);
    Sys::hardInput->ManualInput(e);
  }
}
