#pragma once
// The sheet of every weapon picture of "textures/weapon_ui/" (sub-folders too): white cells in rows of
// four, each picture centred with its name hanging below, in "screenshots/all_guns.png".
class AllGunsShover {
 public:
  AllGunsShover();
};
