/*
 * Ties two bodies together with a Chipmunk pivot constraint and records the joint in both bodies'
 * lists, where PhysSpace::RemoveBody finds the joints to take out first. Making a joint puts it in
 * no space; PhysSpace::AddJoint does that separately. A space shares ownership of its joints, so
 * the destructor runs only once the constraint has left Chipmunk's space.
 */
#include "platform/physics/PhysJoint.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>

#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"

std::shared_ptr<PhysJoint> PhysJoint::MakePivot(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b,
                                                PhysVec anchor_a, PhysVec anchor_b) {
  if (!a || !b || a == b) return nullptr;
  if (!PhysLimits::Within(anchor_a, PhysLimits::VALUE) || !PhysLimits::Within(anchor_b, PhysLimits::VALUE)) return nullptr;
  return std::shared_ptr<PhysJoint>(new PhysJoint(std::move(a), std::move(b), anchor_a, anchor_b));
}

PhysJoint::PhysJoint(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b, PhysVec anchor_a,
                     PhysVec anchor_b)
    : a_(std::move(a)), b_(std::move(b)) {
  // The parameters are already moved from, so only the members may be read here.
  joint_ = cpPivotJointNew2(a_->body_, b_->body_, cpv(anchor_a.x, anchor_a.y), cpv(anchor_b.x, anchor_b.y));
  cpConstraintSetUserData(joint_, this);
  a_->joints_.push_back(this);
  b_->joints_.push_back(this);
}

PhysJoint::~PhysJoint() {
  // The lists hold raw pointers. Both bodies still exist here, because a_ and b_ let go only after
  // this destructor body.
  std::erase(a_->joints_, this);
  std::erase(b_->joints_, this);
  cpConstraintFree(joint_);
}

PhysVec PhysJoint::AnchorA() const {
  cpVect v = cpPivotJointGetAnchorA(joint_);
  return {v.x, v.y};
}

PhysVec PhysJoint::AnchorB() const {
  cpVect v = cpPivotJointGetAnchorB(joint_);
  return {v.x, v.y};
}

bool PhysJoint::CollideBodies() const { return cpConstraintGetCollideBodies(joint_); }
void PhysJoint::SetCollideBodies(bool on) { cpConstraintSetCollideBodies(joint_, on); }

std::shared_ptr<PhysJoint> PhysJoint::CopyFor(std::shared_ptr<PhysBody> a, std::shared_ptr<PhysBody> b) const {
  auto j = MakePivot(std::move(a), std::move(b), AnchorA(), AnchorB());
  if (j) j->SetCollideBodies(CollideBodies());
  return j;
}
