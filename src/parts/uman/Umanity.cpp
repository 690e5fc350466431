#include "parts/uman/Umanity.h"

#include "Game.h"

Umanity::Umanity() { Game::uman = this; }
