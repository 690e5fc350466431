/*
 * Hands the unit straight to UnitMoveController::MoveH and keeps no state.
 */
#include "game_core/ManMoveClassic.h"

#include "game_core/UnitMoveController.h"

void ManMoveClassic::Frame(Unit& u) { UnitMoveController::MoveH(u); }
