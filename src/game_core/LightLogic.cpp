#include "game_core/LightLogic.h"

void LightLogic::Frame() {}
