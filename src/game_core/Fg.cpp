/*
 * Gives each new element the next serial number, counting from 0.
 */
#include "game_core/Fg.h"

int Fg::IDs = 0;

Fg::Fg() : id(IDs++) {}
