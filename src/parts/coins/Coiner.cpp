#include "parts/coins/Coiner.h"

#include "Game.h"

Coiner::Coiner() { Game::coiner = this; }
