#include "game_core/gui/MainBar.h"

void MainBar::FramePlayer(Unit&, double, bool) {}

void MainBar::Dead() { RemoveChildren(); }
