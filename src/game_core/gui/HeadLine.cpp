#include "game_core/gui/HeadLine.h"

void HeadLine::Shaker() {}
