#pragma once
// The sheet of every wear combination (head x legs x body) on a fresh hero, shuffled, in a square grid:
// "screenshots/all_skins.png".
class MakeAllSkins {
 public:
  MakeAllSkins();
  int total = 0;
};
