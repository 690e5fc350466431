#pragma once
#include "game_core/GrubwickTheGame.h"

// A round object with nothing loaded, for tests of parts that only read the round's descriptor.
struct BareRound : GrubwickTheGame {
  BareRound() = default;
};
