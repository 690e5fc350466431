#pragma once
#include "parts/weapons/GunInitProto.h"

// Guns of enemy units and machines.
class PowerGuns : public GunInitProto {
 public:
  explicit PowerGuns(WeArePons& wp);
};
