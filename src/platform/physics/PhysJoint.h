#pragma once
#include <memory>

#include "platform/physics/PhysVec.h"

struct cpConstraint;
class PhysBody;
class PhysSpace;

// A pivot joint: a point of one body pinned to a point of another. Held through shared_ptr; keeps both
// bodies alive. A space holds the joints added to it; a body leaving a space takes its joints out too.
class PhysJoint {
 public:
  // Anchors in each body's own coordinates; nullptr for one body twice or an anchor beyond the layer's bounds.
  static std::shared_ptr<PhysJoint> MakePivot(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b,
                                              PhysVec anchor_a, PhysVec anchor_b);
  ~PhysJoint();
  PhysJoint(const PhysJoint&) = delete;
  PhysJoint& operator=(const PhysJoint&) = delete;

  const std::shared_ptr<PhysBody>& BodyA() const { return a_; }
  const std::shared_ptr<PhysBody>& BodyB() const { return b_; }
  PhysVec AnchorA() const;
  PhysVec AnchorB() const;
  bool CollideBodies() const;
  void SetCollideBodies(bool on);
  PhysSpace* Space() const { return space_; }
  // The same joint between two other bodies.
  std::shared_ptr<PhysJoint> CopyFor(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b) const;

 private:
  friend class PhysSpace;
  PhysJoint(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b, PhysVec anchor_a, PhysVec anchor_b);
  std::shared_ptr<PhysBody> a_, b_;
  cpConstraint* joint_;
  PhysSpace* space_ = nullptr;
};
