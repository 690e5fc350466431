#pragma once
#include <memory>

class Fg;

// A numbered guide point of a room, at a tile centre in pixels.
class PlayerWP {
 public:
  int id = 0;
  int x = 0;
  int y = 0;
  std::shared_ptr<Fg> gi;  // the arrow shown while it is the current point
  PlayerWP(int id, int x, int y) : id(id), x(x), y(y) {}
};
