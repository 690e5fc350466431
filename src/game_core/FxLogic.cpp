#include "game_core/FxLogic.h"

void FxLogic::Frame() {}

void FxLogic::Clean() {}
