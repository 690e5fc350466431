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
  if (!up) up = 87;
  if (!down) down = 83;
  if (!left) left = 65;
  if (!right) right = 68;
  if (!fire) fire = 17;
  if (!r) r = 82;
  if (!jump) jump = 32;
  if (!q) q = 16;
  if (!e) e = 13;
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
