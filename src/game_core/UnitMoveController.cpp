/*
 * Steers units by motion code. SetMotionId turns the motion word into a code, and Move then counts
 * the jump, runs the model for that code and mirrors a custom shape last, after the model may have
 * changed the facing. Fly and Boat are worked out here; the other models are member objects, and
 * the player's calls back into MoveH and MoveV.
 */
#include "game_core/UnitMoveController.h"

#include <cctype>
#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/PhysBody.h"

int UnitMoveController::CodeOf(const std::string& word) {
  std::string w = word;
  // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (w == "PLAYER") return PLAYER;
  if (w == "MAN") return MAN;
  if (w == "WALK_AND_FLY") return WALK_AND_FLY;
  if (w == "FLY") return FLY;
  if (w == "CAR") return CAR;
  if (w == "BOAT") return BOAT;
  return 0;
}

void UnitMoveController::SetMotionId(Unit& u) {
  u.motion_id = CodeOf(u.motion);
  // The word is gone after this, so a second call would set the code to 0.
  u.motion.clear();
}

void UnitMoveController::MoveH(Unit& u) {
  if (!u.f_body) return;
  PhysVec v = u.f_body->Velocity();
  if (u.h_move != 0) {
    u.scale_x = u.h_move;
    u.view_dir = u.h_move > 0 ? 0 : M_PI;
    // The limit is tested before the push, so the unit can overshoot it: with a speed of 100, one
    // doing 99 gets 20 more and reaches 119.
    if (v.x * u.h_move < u.speed) v.x += u.speed * u.h_move * 0.2;
  } else {
    v.x *= 0.95;
  }
  u.f_body->SetVelocity(v);
}

void UnitMoveController::MoveV(Unit& u) {
  if (!u.f_body) return;
  PhysVec v = u.f_body->Velocity();
  if (v.y * u.v_move < u.speed) v.y += u.speed * u.v_move * 0.3;
  u.f_body->SetVelocity(v);
}

void UnitMoveController::Move(Unit& u) {
  // Counted before the model runs, because the player's model starts a jump only when it reads
  // exactly 1.
  u.jump_time = u.jump ? u.jump_time + 1 : 0;
  DirectionMoves(u);
  if (u.f_scaler && Game::g && Game::g->fzx) Game::g->fzx->ScaleXUnit(u);
}

void UnitMoveController::DirectionMoves(Unit& u) {
  switch (u.motion_id) {
    case PLAYER: {
      const PlayerLogic* p = Logic::Of<PlayerLogic>();
      // While skipcam is set the player's model does not run, though jump_time goes on counting.
      if (!p || !p->skipcam) player_.Frame(u);
      break;
    }
    case MAN: man_.Frame(u); break;
    case WALK_AND_FLY: walk_and_fly_.Frame(u); break;
    case CAR: car_.Frame(u); break;
    case FLY: Fly(u); break;
    case BOAT: Boat(u); break;
    default: break;
  }
}

namespace {
double StepGravity() { return Game::g && Game::g->fzx ? Game::g->fzx->frame_gravy.y : 0; }
}  // namespace

void UnitMoveController::Fly(Unit& u) {
  if (!u.f_body) return;
  PhysVec v = u.f_body->Velocity();
  // An antigravity of 1 takes off one step's gravity, 0 leaves the unit its full weight.
  v.y -= StepGravity() * u.antigravity;
  if (u.v_move != 0) v.y += u.speed * 0.1 * u.v_move;
  if (u.h_move != 0) v.x += u.speed * 0.1 * u.h_move;
  if (u.jump) v = v * 0.9;  // the air brake shortens the velocity
  u.f_body->SetVelocity(v);
}

void UnitMoveController::Boat(Unit& u) {
  if (!u.f_body || u.h_move == 0 || Gh::WATER == 0) return;
  PhysVec at = u.f_body->Position();
  PhysVec v = u.f_body->Velocity();
  // y grows downward, so the boat is pushed only while its lower edge is below the water line.
  if (Gh::WATER < at.y + u.pivot_y && std::fabs(v.x) < u.speed) {
    v.x += u.h_move * Gh::MULT * 10;
    u.f_body->SetVelocity(v);
  }
}
