#include "parts/fx/FxMachine.h"

#include "parts/PartsServices.h"
#include "parts/fx/Particle.h"
#include "sys/Sys.h"

FxMachine::FxMachine() {
  Sys::Out("Wroom-Wroom-Mofak", "FxMachine", true);
  PartsServices::services.round_fx(this, true);
  FxList = std::make_unique<Fxs>();
  Particle::SetParticles();
}

FxMachine::~FxMachine() {
  PartsServices::services.round_fx(this, false);
}
