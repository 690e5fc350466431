#include "microgames/MicroGame.h"

// Ends the micro-game; Game::Clean frees the object afterwards.
void MicroGame::FullClean() {}
