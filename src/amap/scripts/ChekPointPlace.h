#pragma once
#include <memory>

class Unit;

// A checkpoint unit placed at round start: it moves to its cell's centre, gets a 32 x 32 trigger area
// there whose touch by the player activates it, and the three floor tiles under it become indestructible.
class ChekPointPlace {
 public:
  explicit ChekPointPlace(const std::shared_ptr<Unit>& unit);
};
