/*
 * Drives a walker by changing its body's velocity, then runs its jet as a fuel store that burns
 * while lit and refills while out.
 */
#include "game_core/WalkAndFly.h"

#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/UnitMoveController.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/PhysBody.h"

void WalkAndFly::Frame(Unit& u) {
  GrubwickTheGame* g = Game::g;
  if (!u.f_body || !g || !g->fzx) return;
  PhysBody& body = *u.f_body;
  u.hang = false;
  if (u.h_move != 0) u.scale_x = u.h_move;
  g->fzx->SolidChek(u);
  PhysVec v = body.Velocity();
  if (u.h_move != 0) {
    u.view_dir = u.h_move > 0 ? 0 : M_PI;
    // Pushes while speed in the wanted direction is below the limit, so turning round works too.
    // With speed 5 each push adds 1.
    if (v.x * u.h_move < u.speed) v.x += u.speed * u.h_move * 0.2;
  } else {
    v.x *= 0.95;
  }
  body.SetVelocity(v);
  if (u.jet <= 0) return;
  // The jet: the first press takes off from the ground and lights it, the next puts it out.
  if (u.jump_time == 1) {
    if (u.jet_on) {
      u.jet_on = false;
    } else {
      // Take-off needs ground and over a tenth of the fuel; otherwise the jet just lights.
      if (u.jet_current > u.jet / 10 && u.solid_ground) {
        v = body.Velocity();
        v.y -= u.speed * 2.05;
        body.SetVelocity(v);
      }
      u.jet_on = true;
    }
  }
  if (u.jet_on) {
    u.jet_current -= Gh::DELTA;
    if (u.jet_current > 0) {
      v = body.Velocity();
      // Takes this frame's gravity back out, leaving vertical motion to MoveV.
      v.y -= g->fzx->frame_gravy.y;
      body.SetVelocity(v);
      UnitMoveController::MoveV(u);
    } else {
      u.jet_on = false;
    }
  } else if (u.jet_current < u.jet) {
    // Refills at half the burning rate: 2 seconds of flight take 4 to regain.
    u.jet_current += Gh::DELTA * 0.5;
  }
}
