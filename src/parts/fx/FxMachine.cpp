/*
 * Creates the effect catalogue, then fills the particle kinds, which are static in Particle.
 */
#include "parts/fx/FxMachine.h"

#include "parts/fx/Particle.h"
#include "sys/Sys.h"

FxMachine::FxMachine() {
  Sys::Out("Wroom-Wroom-Mofak", "FxMachine", true);
  FxList = std::make_unique<Fxs>();
  Particle::SetParticles();
}

FxMachine::~FxMachine() = default;
