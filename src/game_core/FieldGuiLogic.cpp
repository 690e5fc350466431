#include "game_core/FieldGuiLogic.h"

void FieldGuiLogic::Frame() {}

void FieldGuiLogic::RoomClean() {}

void FieldGuiLogic::AddCoindAdd(double, double, const std::string&) {}
