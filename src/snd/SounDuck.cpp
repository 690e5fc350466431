#include "snd/SounDuck.h"

#include "Game.h"

SounDuck::SounDuck() { Game::sound = this; }
