#include "multiplayer/Multiplayer.h"

#include "Game.h"

Multiplayer::Multiplayer() { Game::mp = this; }
