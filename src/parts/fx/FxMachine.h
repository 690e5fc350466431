#pragma once
#include <memory>

#include "parts/fx/Fxs.h"

// The round's effect catalogue and particle kinds, made during its asset start-up.
class FxMachine {
 public:
  std::unique_ptr<Fxs> FxList;
  FxMachine();
  virtual ~FxMachine();
};
