#pragma once
#include <map>
#include <string>

#include "platform/gfx/Picture.h"

// The small hand pictures of the guns heroes can carry ("textures/weapon/" + name + ".png").
class LoadWeaponSkins {
 public:
  static std::map<std::string, PicturePtr> GetAllWeaponSmall();
  static PicturePtr LoadSmallGun(const std::string& name);
};
