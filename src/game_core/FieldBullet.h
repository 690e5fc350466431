#pragma once
#include <memory>

#include "platform/physics/PhysVec.h"

class Bullet;
class DisplayObject;
class Uman;

// One flying bullet: a point moved by its velocity once a frame, hit-tested against the bodies under it.
class FieldBullet {
 public:
  double x = 0, y = 0;
  PhysVec vec;  // px per frame at MULT 1
  double life_time = 0;
  int on_hit = 0;
  int on_fly = 0;
  int team = -2;
  int damage = 0;
  std::shared_ptr<Bullet> bullet;
  std::shared_ptr<Uman> umn;  // the hero credited with kills
  std::shared_ptr<DisplayObject> pix;  // the bullet's picture in the field's layer 6
};
