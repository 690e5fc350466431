#include "parts/weapons/WeArePons.h"

#include "Game.h"

WeArePons::WeArePons() { Game::wp = this; }
