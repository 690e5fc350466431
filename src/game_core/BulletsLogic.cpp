#include "game_core/BulletsLogic.h"

void BulletsLogic::Frame() {}

void BulletsLogic::Clean() {}

// Flying bullets come with the bullets logic.
void BulletsLogic::ApearBullet(double, double, int, double, int) {}
