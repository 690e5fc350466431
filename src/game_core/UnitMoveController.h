#pragma once
#include <string>

#include "game_core/CarMove.h"
#include "game_core/ManMoveClassic.h"
#include "game_core/PlayerMoveClassik.h"
#include "game_core/WalkAndFly.h"

class Unit;

// The motion codes of units and the per-frame dispatch to their motion models, which turn the inputs
// h_move, v_move and jump into changes of the body's velocity. One per round start (the units logic's
// `mover`).
class UnitMoveController {
 public:
  static constexpr int PLAYER = 1;
  static constexpr int MAN = 2;
  static constexpr int WALK_AND_FLY = 3;
  static constexpr int FLY = 4;
  static constexpr int CAR = 5;
  static constexpr int BOAT = 6;

  // The code named by a motion word in any case; 0 (no motion) for any other word.
  static int CodeOf(const std::string& word);
  // Run by the unit constructor: motion_id from the motion word, which is emptied.
  static void SetMotionId(Unit& u);

  // Common steps of the models. Walk: face h_move and speed up toward `speed`, or slow by 5% a frame
  // without input. Climb: speed up vertically toward `speed` by v_move.
  static void MoveH(Unit& u);
  static void MoveV(Unit& u);

  // One frame of a unit with a motion code: jump_time counted, the model run, a custom shape mirrored.
  void Move(Unit& u);

 private:
  void DirectionMoves(Unit& u);
  static void Fly(Unit& u);
  static void Boat(Unit& u);
  PlayerMoveClassik player_;
  ManMoveClassic man_;
  WalkAndFly walk_and_fly_;
  CarMove car_;
};
