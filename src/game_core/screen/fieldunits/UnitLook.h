#pragma once
#include <memory>
#include <string>

#include "amap/DataValue.h"
#include "platform/physics/PhysVec.h"

class DisplayObject;
class Pixmage;
class Unit;

// What every unit visual shares: the weak handle to its unit, the skin choice, the atlas names of its
// pictures, the rider's head and following the unit.
class UnitLook {
 public:
  // The unit as a visual holds it: a weak handle, so neither the unit nor the visual keeps the other
  // alive and a visual whose unit is gone simply stops following it. Empty for a unit that no shared
  // handle holds.
  static std::weak_ptr<Unit> Ref(Unit& u);
  // A random skin from 0 to `skins` when none is chosen yet.
  static void ChooseSkin(Unit& u);
  // "u" + name + "_" + skin, and the same + "_" + part.
  static std::string Main(const Unit& u);
  static std::string Part(const Unit& u, const std::string& part);
  // The head picture of data slot HEAD pivoted at its centre at (head_x, head_y); null when the slot is
  // not set.
  static std::shared_ptr<Pixmage> Head(const Unit& u);
  static bool HasHead(const Unit& u);
  // An atlas picture at a place.
  static std::shared_ptr<Pixmage> At(const std::string& name, double x, double y);
  // Switches a pose picture when the pose or the whole part of its counter changed since the last frame.
  static void ShowPose(Pixmage& pm, const Unit& u, const std::string& pose, double counter, std::string& prv_pose,
                       int& prv_counter);
  // An atlas picture with its pivot at its centre.
  static std::shared_ptr<Pixmage> Centred(const std::string& name);
  // Copies the unit's x and y, and its rotation when asked.
  static void Follow(DisplayObject& d, const Unit& u, bool rotate);
  // The velocity of the unit's physics body; none without a body.
  static PhysVec Velocity(const Unit& u);
  // Width and height of an atlas picture, 0 when it is missing.
  static double PicWidth(const Pixmage& p);
  static double PicHeight(const Pixmage& p);
  // A value kept in the unit kind's shared data (absent when not there), and the same as a number.
  static const DataValue& SharedValue(const Unit& u, const char* key);
  static double Shared(const Unit& u, const char* key) { return SharedValue(u, key).Num(); }
  // Asks the round's effect logic for an effect clip; nothing without a round.
  static void Smoke(double x, double y, int layer);
};
