#include "game_core/FxLogic.h"

void FxLogic::Frame() {}

void FxLogic::Clean() {}

void FxLogic::AddChip(int, int, double, double, double, double) {}

void FxLogic::AddChipRound(double, double, int, int, double) {}

void FxLogic::Chipper(double, double, double, double, double, int, int) {}

void FxLogic::OnsDeath(OnS&, int, int, double) {}

void FxLogic::OnsInsFire(OnS&) {}

void FxLogic::PlaceFx(double, double, double, int, double, int) {}
