#pragma once
#include <string>

#include "parts/weapons/Weapon.h"

class WeArePons;

// Base of the gun groups: creates guns in the catalogue and offers the short setters most guns use.
class GunInitProto {
 public:
  explicit GunInitProto(WeArePons& wp) : wp_(wp) {}
  virtual ~GunInitProto() = default;

 protected:
  WeaponPtr gun;
  // The group's flags, set on every gun it starts.
  virtual void GroupSetter() {}
  // Takes the catalogue's gun of that name (logging that it exists) or enters a new one.
  void NewGun(const std::string& name);
  void Ang(double degrees);
  void SetSkinXY(int x, int y);
  void SetBarrel(int x, int y);
  void Quick(const std::string& name, int bullet_id, int spread, int hand_x, int hand_y, int muzzle_x, int muzzle_y,
             int magazine, int shots_per_minute = 300);
  WeArePons& wp_;
};
