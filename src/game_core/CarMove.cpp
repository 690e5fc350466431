/*
 * Turns a vehicle's h_move and jump into motion, jump being the brake. Frame picks the way: a
 * compound of at least three bodies has its wheels spun, anything else gets its one body pushed.
 * The drive number says which wheels pull: 2 both, 3 the front, otherwise the rear, except that 4
 * gives a single body full grip even in the air.
 */
#include "game_core/CarMove.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/Compound.h"
#include "platform/physics/PhysBody.h"

namespace {
double SharedNumber(const Unit& u, const char* key, double fallback) {
  if (!u.shared_data) return fallback;
  auto it = u.shared_data->find(key);
  return it == u.shared_data->end() || it->second.Absent() ? fallback : it->second.Num();
}
}  // namespace

void CarMove::Frame(Unit& u) {
  const int drive = int(std::trunc(SharedNumber(u, "drive", 1)));
  if (u.compaunder && u.f_compaund && u.f_compaund->bodies.size() >= 3)
    CompoundDrive(u, drive);
  else
    FakeDriver(u, drive);
}

void CarMove::CompoundDrive(Unit& u, int drive) {
  PhysBody& rear = *u.f_compaund->bodies[1];
  PhysBody& front = *u.f_compaund->bodies[2];
  if (u.jump) {
    rear.SetAngularVelocity(0);
    front.SetAngularVelocity(0);
    return;
  }
  // Without input the wheels keep the spin they have, so the vehicle rolls on.
  if (u.h_move == 0) return;
  const double w = u.speed * u.h_move;
  if (drive == 2) {
    rear.SetAngularVelocity(w);
    front.SetAngularVelocity(w);
  } else if (drive == 3) {
    front.SetAngularVelocity(w);
  } else {
    rear.SetAngularVelocity(w);
  }
}

void CarMove::FakeDriver(Unit& u, int drive) {
  if ((u.h_move == 0 && !u.jump) || !u.f_body || !Game::g || !Game::g->fzx) return;
  PhysBody& body = *u.f_body;
  const Fzx& fzx = *Game::g->fzx;
  // Which wheels touch the ground: a support body just under each wheel's contact point.
  const bool front = fzx.SolidInPoint(body, SharedNumber(u, "fwx", 0), SharedNumber(u, "fwy", 0) + 5) > 0;
  const bool rear = fzx.SolidInPoint(body, SharedNumber(u, "rwx", 0), SharedNumber(u, "rwy", 0) + 5) > 0;
  const double brake_grip = 0.5 * (int(front) + int(rear));
  double grip;
  switch (drive) {
    case 2: grip = 0.5 * (int(front) + int(rear)); break;
    case 3: grip = front ? 1 : 0; break;
    case 4: grip = 1; break;
    default: grip = rear ? 1 : 0; break;
  }
  PhysVec v = body.Velocity();
  if (u.jump) {
    const double len = std::hypot(v.x, v.y);
    if (len > 1) {
      // Scaling the whole vector slows the car without turning it: speed 40 with both wheels down
      // takes 2 off a length of 10, a factor of 0.8.
      const double to = std::max(0.0, len - brake_grip * u.speed / 20);
      body.SetVelocity(v * (to / len));
    }
    return;
  }
  // The cap counts only along the wanted direction, so a car rolling left can still be pushed
  // right. Without grip the push is 0.
  if (v.x * u.h_move < u.speed) {
    v.x += u.speed * u.h_move * 0.1 * Gh::MULT * grip;
    body.SetVelocity(v);
  }
}
