/*
 * Opens weapon pictures by gun name from the application folder; the bulk call walks the live
 * catalogue and leaves out guns without for_man and names that yield no picture.
 */
#include "parts/weapons/LoadWeaponSkins.h"

#include "Game.h"
#include "parts/weapons/WeArePons.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

std::map<std::string, PicturePtr> LoadWeaponSkins::GetAllWeaponSmall() {
  std::map<std::string, PicturePtr> out;
  if (!Game::wp) return out;
  for (const auto& [name, w] : Game::wp->weapons)
    if (w->for_man)
      if (PicturePtr p = LoadSmallGun(name)) out[name] = p;
  return out;
}

PicturePtr LoadWeaponSkins::LoadSmallGun(const std::string& name) {
  if (!Sys::disk) return nullptr;
  return Sys::disk->OpenPng(Sys::disk->folder_app + "textures/weapon/" + name + ".png");
}
