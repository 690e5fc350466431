#include "parts/uman/Garderob.h"

#include "Game.h"

Garderob::Garderob() { Game::garderob = this; }
