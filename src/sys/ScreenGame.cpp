#include "sys/ScreenGame.h"

#include "Game.h"

ScreenGame::ScreenGame() { Game::screen = this; }
