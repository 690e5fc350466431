#pragma once
#include "parts/weapons/GunInitProto.h"

// Guns that bonuses hand out: a hero can carry them, the shop does not sell them.
class BonusGuns : public GunInitProto {
 public:
  explicit BonusGuns(WeArePons& wp);

 protected:
  void GroupSetter() override;
};
