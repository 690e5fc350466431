#pragma once
#include <memory>

class Weapon;
class Uman;

// One shot of a ray gun, done by the constructor: an instant beam from the muzzle that ends at the
// nearest tile or unit of another team in its way and hits it, drawn as a thinning beam picture, with a
// line of light while light effects are on.
class RayShot {
 public:
  RayShot(const Weapon& gun, double x, double y, double direction, int team, const std::shared_ptr<Uman>& hero);
};
