#include "sys/floppy/Floppy.h"

#include "Game.h"

Floppy::Floppy() { Game::disk = this; }
