#pragma once
#include <memory>

#include "platform/physics/PhysVec.h"
#include "sys/WeakHandle.h"

class Bullet;
class DisplayObject;
class Uman;

// One flying bullet of the round: a point moved by its velocity once a frame and hit-tested against the
// bodies under it (no physics body of its own). Also the record of a beam's hit.
class FieldBullet {
 public:
  double x = 0, y = 0;
  PhysVec vec;  // px per frame at MULT 1
  double life_time = 0;  // seconds left; dies when 0 or less at the start of a frame
  int on_hit = 0;
  int on_fly = 0;
  int team = -2;  // the shooter's team; units of the same team are not hit
  int damage = 0;
  std::shared_ptr<Bullet> bullet;  // its prototype
  WeakHandle<Uman> umn;            // the hero credited with kills
  std::shared_ptr<DisplayObject> pix;  // "bl_" + the prototype's sprite, on field layer 6 while it flies
};
