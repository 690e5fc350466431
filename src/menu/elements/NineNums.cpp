/*
 * Lays twelve buttons out on a 16-pixel grid, which leaves one pixel between the keys.
 */
#include "menu/elements/NineNums.h"

#include <string>

NineNums::NineNums(ButtonX::Function callback) {
  for (int i = 0; i < 12; ++i) {
    std::string face = FACES[i];
    auto key = std::make_shared<ButtonX>("_" + face, callback, 15, 15, face);
    // Index 10, the "0", lands at (16, 48).
    key->x = (i % 3) * 16;
    key->y = (i / 3) * 16;
    AddChild(key);
  }
}
