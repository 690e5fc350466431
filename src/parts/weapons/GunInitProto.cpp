/*
 * Builds catalogue guns through one current-gun pointer: NewGun selects or creates the entry, and
 * the setters then write to that entry, so NewGun has to come first.
 */
#include "parts/weapons/GunInitProto.h"

#include <cmath>

#include "parts/weapons/WeArePons.h"
#include "sys/Sys.h"

void GunInitProto::NewGun(const std::string& name) {
  if (WeaponPtr w = wp_.Gun(name)) {
    // A repeated name keeps the existing object, so fields the new definition does not set hold
    // their earlier values.
    Sys::Out("Gun " + name + " exist!", "GunInitProto", true);
    gun = w;
  } else {
    gun = std::make_shared<Weapon>(name);
    wp_.weapons[name] = gun;
  }
  GroupSetter();
}

// scatter is the full width of the cone in radians: 10 degrees give about 0.175.
void GunInitProto::Ang(double degrees) { gun->scatter = degrees / 180 * M_PI; }

void GunInitProto::SetSkinXY(int x, int y) {
  gun->pic_off_x = x - 6.5;
  gun->pic_off_y = y - 12;
}

void GunInitProto::SetBarrel(int x, int y) {
  gun->barrel_x_add = x - 6.5;
  gun->barrel_y_add = y - 12;
}

void GunInitProto::Quick(const std::string& name, int bullet_id, int spread, int hand_x, int hand_y, int muzzle_x,
                         int muzzle_y, int magazine, int shots_per_minute) {
  NewGun(name);
  gun->bullets = wp_.Prototype(bullet_id);
  gun->bullets_in_case = magazine;
  Ang(spread);
  SetSkinXY(hand_x, hand_y);
  SetBarrel(muzzle_x, muzzle_y);
  gun->ShootsPerMinute(shots_per_minute);
}
