#pragma once
#include <memory>
#include <vector>

#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysJoint.h"

class PhysSpace;

// A set of bodies and the joints between them, handled as one: copied as a whole (the copy's joints tie
// the copy's bodies), added to and taken out of a space together, moved together.
class Compound {
 public:
  std::vector<std::shared_ptr<PhysBody>> bodies;  // the first is the main body
  std::vector<std::shared_ptr<PhysJoint>> joints;

  // New bodies and joints; a joint to a body outside the compound (a space's world body) keeps it.
  Compound Copy() const;
  void AddTo(PhysSpace& space) const;
  void RemoveFrom(PhysSpace& space) const;
  void Translate(PhysVec d) const;
};
