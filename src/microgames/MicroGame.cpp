#include "microgames/MicroGame.h"

#include "Game.h"

void MicroGame::FullClean() { Game::microgame = nullptr; }
