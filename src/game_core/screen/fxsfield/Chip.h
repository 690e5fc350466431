#pragma once
#include <memory>

#include "platform/physics/PhysVec.h"
#include "sys/Pixmage.h"

class Particle;

// A debris chip: one variant of a particle kind flying, falling or floating in field layer 6 for 0.5 to
// 2.5 seconds. The effect logic moves it, counts its life down and removes it.
class Chip : public Pixmage {
 public:
  static constexpr int LR = 6;
  double life = 0;
  double seed = 0;
  PhysVec vec;
  double mass = 1;
  int move_type = 0;

  // A chip at x, y flying off within 90 degrees either side of the angle at the given speed; `draw` gives
  // its numbers (the effect logic's source; none: the play's).
  Chip(const Particle& kind, double x, double y, double angle, double length, double (*draw)() = nullptr);
  // The same, added to layer 6 of the round's field (it stays out of any layer without a field).
  static std::shared_ptr<Chip> Make(const Particle& kind, double x, double y, double angle, double length,
                                    double (*draw)() = nullptr);

 private:
  // The direction and the seed, drawn in that order before the picture is known.
  struct Draws {
    double dir, seed;
    Draws(double angle, double (*draw)());
  };
  Chip(const Particle& kind, double x, double y, double length, const Draws& d, double (*draw)());
};
