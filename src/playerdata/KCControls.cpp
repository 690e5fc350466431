#include "playerdata/KCControls.h"

#include "Game.h"
#include "playerdata/User.h"

void KCControls::Describe(RecordFields& t) {
  t.Uint("up", &up);
  t.Uint("down", &down);
  t.Uint("left", &left);
  t.Uint("right", &right);
  t.Uint("jump", &jump);
  t.Uint("fire", &fire);
  t.Uint("q", &q);
  t.Uint("r", &r);
  t.Uint("e", &e);
}

void KCControls::ChekMe() {
  unsigned* fields[] = {&up, &down, &left, &right, &fire, &r, &jump, &q, &e};
  const unsigned defaults[] = {87, 83, 65, 68, 17, 82, 32, 16, 13};
  // An unset action gets its default key, unless another action holds that key now: the controls page
  // cleared it for that reason, and giving it back would bind one key twice.
  for (int i = 0; i < 9; ++i) {
    if (*fields[i]) continue;
    bool taken = false;
    for (unsigned* other : fields) taken = taken || *other == defaults[i];
    if (!taken) *fields[i] = defaults[i];
  }
}

void KCControls::Reset() {
  up = down = left = right = jump = fire = q = r = e = 0;
  ChekMe();
}

void KCControls::Preset(unsigned u, unsigned d, unsigned l, unsigned rt) {
  if (Game::user) Game::user->settings.cold_keyboard = false;
  up = u;
  down = d;
  left = l;
  right = rt;
}

void KCControls::WASD_c(bool) { Preset(87, 83, 65, 68); }
void KCControls::ARR_c(bool) { Preset(38, 40, 37, 39); }
void KCControls::PAD_c(bool) { Preset(104, 98, 100, 102); }
