#pragma once
#include "parts/weapons/GunInitProto.h"

// The melee gun of enemies.
class ColdEnm : public GunInitProto {
 public:
  explicit ColdEnm(WeArePons& wp);

 protected:
  void GroupSetter() override;
};
