#include "parts/fx/FxMachine.h"

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "parts/fx/Particle.h"
#include "sys/Sys.h"

FxMachine::FxMachine() {
  Sys::Out("Wroom-Wroom-Mofak", "FxMachine", true);
  if (Game::g) Game::g->fx = this;
  FxList = std::make_unique<Fxs>();
  Unit::FxIdOf = &Fxs::IdOf;
  Particle::SetParticles();
}

FxMachine::~FxMachine() {
  if (Game::g && Game::g->fx == this) Game::g->fx = nullptr;
}
