/*
 * Turns pixel places into fractions of the free length, which is the GUI size less a margin of 2
 * and the control's own size, and stores them as player settings.
 */
#include "sys/PadPositionsReset.h"

#include <cmath>

#include "Game.h"
#include "sys/ScreenGame.h"

PadPositionsReset::PadPositionsReset(bool shke_all) {
  if (!shke_all) return;
  WASD();
  E();
  R();
  Q();
  JUMP();
  FIRE();
}

double PadPositionsReset::W() const { return Game::screen ? std::trunc(Game::screen->gui_width - 2 - SMALL) : 0; }
double PadPositionsReset::H() const { return Game::screen ? std::trunc(Game::screen->gui_height - 2 - SMALL) : 0; }
double PadPositionsReset::H30() const { return Game::screen ? std::trunc(Game::screen->gui_height - 2 - MIDDLE) : 0; }

void PadPositionsReset::Put(const char* xf, const char* yf, double fx, double fy) {
  *ScreenGame::PlayerSetting(xf) = fx;
  *ScreenGame::PlayerSetting(yf) = fy;
}

void PadPositionsReset::WASD() { Put("wasd_pl_x", "wasd_pl_y", 0, 1); }
// With gui_width 320, W() is 302, so x becomes 295 / 302, about 0.977.
void PadPositionsReset::E() { Put("e_pl_x", "e_pl_y", (W() - 7) / W(), (H() - 62) / H()); }
void PadPositionsReset::R() { Put("r_pl_x", "r_pl_y", (W() - 31) / W(), (H() - 7) / H()); }
void PadPositionsReset::Q() { Put("q_pl_x", "q_pl_y", (W() - 31) / W(), (H() - 38) / H()); }
// Sits one control height plus 1 above FIRE: with gui_height 180, H30() is 148 and y is 117 / 148,
// about 0.79.
void PadPositionsReset::JUMP() { Put("jump_pl_x", "jump_pl_y", 1, (H30() - MIDDLE - 1) / H30()); }
void PadPositionsReset::FIRE() { Put("fire_pl_x", "fire_pl_y", 1, 1); }
