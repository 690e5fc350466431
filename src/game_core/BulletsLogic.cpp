#include "game_core/BulletsLogic.h"

void BulletsLogic::Frame() {}

void BulletsLogic::Clean() {}
