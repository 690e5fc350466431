#pragma once
#include "parts/weapons/GunInitProto.h"

// The guns the shop sells; every one a hero can carry.
class ShopGuns : public GunInitProto {
 public:
  explicit ShopGuns(WeArePons& wp);

 protected:
  void GroupSetter() override;
};
