#include "parts/skills/Skills.h"

#include "Game.h"

Skills::Skills() { Game::skill = this; }
