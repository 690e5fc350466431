/*
 * Builds each gun group as a temporary, because the work happens in the constructors.
 */
#include "parts/weapons/InitWeapons.h"

#include "parts/weapons/BonusGuns.h"
#include "parts/weapons/ColdEnm.h"
#include "parts/weapons/PowerGuns.h"
#include "parts/weapons/ShopGuns.h"

InitWeapons::InitWeapons(WeArePons& wp) {
  ShopGuns{wp};
  ColdEnm{wp};
  PowerGuns{wp};
  BonusGuns{wp};
}
