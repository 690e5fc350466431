#include "playerdata/User.h"

#include "Game.h"

User::User() { Game::user = this; }
