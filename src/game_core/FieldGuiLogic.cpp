#include "game_core/FieldGuiLogic.h"

void FieldGuiLogic::Frame() {}

void FieldGuiLogic::RoomClean() {}

void FieldGuiLogic::AddCoindAdd(double, double, const std::string&) {}

void FieldGuiLogic::RemoveFg(const std::shared_ptr<Fg>&) {}

void FieldGuiLogic::TestPin(double, double) {}
