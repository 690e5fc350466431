#include "game_core/PlayerMoveClassik.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/UnitMoveController.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/PhysBody.h"

namespace {
// How near a wall counts as touching it (px): more than Chipmunk's contact slop, less than a pixel.
constexpr double TOUCHING = 0.5;
}  // namespace

void PlayerMoveClassik::Frame(Unit& u) {
  GrubwickTheGame* g = Game::g;
  if (!u.f_body || !g || !g->fzx) return;
  Fzx& fzx = *g->fzx;
  PhysBody& body = *u.f_body;
  const double gravity = fzx.frame_gravy.y;
  const PhysVec at = body.Position();

  // 1. Ladder: the cell at the centre, or, when that cell has no tag, the cell under the feet.
  ladder_ = false;
  if (!u.jet_on && g->map && g->map->room) {
    int tag = g->map->GetTagByPixels(at.x, at.y);
    if (tag == Tags::NONE) tag = g->map->GetTagByPixels(at.x, at.y + u.height / 2.0 + 1);
    ladder_ = tag == Tags::LADDER;
    if (ladder_) u.data.Set(Data::LADDERX, std::floor(at.x / 16) * 16 + 8);
  }
  u.hang = false;

  // 3. Horizontal; with the jet on, powered flight that cancels gravity. A physics step moves the body
  // first and adds its step of gravity after, so the velocity read here holds the gravity of the last
  // step: taking it off before steering leaves the velocity the hero moved with, and with no input the
  // damping brings that to rest (he hovers).
  if (!u.jet_on) {
    UnitMoveController::MoveH(u);
  } else {
    PhysVec v = body.Velocity();
    v.y -= gravity;
    if (u.v_move != 0) {
      if (v.y * u.v_move < u.speed) v.y += u.speed * u.v_move * 0.2;
    } else {
      v.y *= 0.95;
    }
    body.SetVelocity(v);
    UnitMoveController::MoveH(u);
  }
  // A wall he touches on the side he pushes to takes the push, as in any platformer (boxes and other units
  // he still shoves): pushed into a wall at every frame he would sink a few pixels into it (the solver
  // gives back only part of an overlap a step) and catch on the seams between its tiles; he stands
  // against it, and slides down it in the air.
  if (u.h_move != 0 && fzx.WallBeside(u, TOUCHING)) {
    PhysVec v = body.Velocity();
    if (v.x * u.h_move > 0) body.SetVelocity({0, v.y});
  }

  if (ladder_) {
    // 4. Climbing; with no vertical input the hero stays put on the rungs: the step moves him with the
    // velocity set here before its gravity comes in, so falling stops at 0.
    UnitMoveController::MoveV(u);
    PhysVec v = body.Velocity();
    if (u.v_move == 0 && v.y > 0) v.y = 0;
    if (u.h_move == 0) v.x *= 0.3;
    body.SetVelocity(v);
    if (u.v_move != 0 && u.h_move == 0 && !u.jump) {
      const double lx = u.data.Num(Data::LADDERX);
      PhysVec p = body.Position();
      body.SetPosition({p.x + (lx - p.x) / 5, p.y});
    }
  } else {
    // 5. Ground, then the wall beside the moving side.
    fzx.SolidChek(u);
    if (!u.solid_ground && !u.jet_on) fzx.HangChek(u);
    if (u.hang) UnitMoveController::MoveV(u);
  }

  const bool in_water = Gh::WATER != 0 && body.Position().y > Gh::WATER;
  // 6. The first frame of the jump input.
  if (u.jump_time == 1) {
    if (u.jet > 0) {
      if (u.jet_on)
        u.jet_on = false;
      else if (u.jet_current > u.jet / 2 && !u.solid_ground && !u.hang && !ladder_)
        u.jet_on = true;
    }
    PhysVec v = body.Velocity();
    if ((u.solid_ground && !u.hang) || ladder_ || in_water) {
      v.y -= u.speed * 2.05;
    } else if (!u.solid_ground && u.hang) {
      v.y = -(gravity + u.speed * 1.7);
      v.x -= u.speed * u.h_move * 1.5;
    }
    body.SetVelocity(v);
  }

  // 7. Swimming.
  if (in_water && u.v_move != 0) {
    PhysVec v = body.Velocity();
    if (v.y * u.v_move < u.speed / 2) {
      v.y += u.speed * u.v_move * 0.2;
      body.SetVelocity(v);
    }
  }

  // 8. Jet fuel: burns while lit, refills at three quarters of that rate while out.
  if (u.jet > 0) {
    if (u.jet_on) {
      u.jet_current -= Gh::DELTA;
      if (u.jet_current <= 0) u.jet_on = false;
    } else if (u.jet_current < u.jet) {
      if (u.jet_current < 0) u.jet_current = 0;
      u.jet_current = std::min(u.jet, u.jet_current + Gh::DELTA * 0.75);
    }
  }
}
