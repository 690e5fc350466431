/*
 * Wraps one Chipmunk shape and keeps the layer's own material, filter, sensor and fluid values
 * beside it. The setters store a value and then push to Chipmunk the part it understands. Changes
 * that affect pairs already touching go on through Changed to the space, which refreshes what it
 * cached for those contacts.
 */
#include "platform/physics/PhysShape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/CpPool.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"

namespace {
// Serials start at 1 and follow creation order; ray casts use them to settle equal distances the
// same way in each run.
uint64_t NextShapeSerial() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

PhysShape::PhysShape(PhysBody* body, cpShape* shape, ShapeType type)
    : body_(body), shape_(shape), type_(type), serial_(NextShapeSerial()) {
  cpShapeSetUserData(shape_, this);
  // Even the default material must be pushed, since the new Chipmunk shape knows nothing of it.
  // This also calls the body's MassChanged during construction.
  SetMaterial(material_);
  ApplyFilter();
}

PhysShape::~PhysShape() {
  // Destroy releases what the shape holds but not its memory, which goes back to the pool of the
  // matching struct.
  cpShapeDestroy(shape_);
  if (type_ == ShapeType::CIRCLE)
    CpPool::For<cpCircleShape>().Give(shape_);
  else
    CpPool::For<cpPolyShape>().Give(shape_);
}

double PhysShape::Radius() const {
  // For a polygon this is Chipmunk's corner rounding, not its size.
  return type_ == ShapeType::CIRCLE ? cpCircleShapeGetRadius(shape_) : cpPolyShapeGetRadius(shape_);
}

PhysVec PhysShape::Offset() const {
  if (type_ != ShapeType::CIRCLE) return Centroid();
  cpVect o = cpCircleShapeGetOffset(shape_);
  return {o.x, o.y};
}

std::vector<PhysVec> PhysShape::Vertices() const {
  std::vector<PhysVec> out;
  if (type_ != ShapeType::POLYGON) return out;
  int n = cpPolyShapeGetCount(shape_);
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    cpVect v = cpPolyShapeGetVert(shape_, i);
    out.push_back({v.x, v.y});
  }
  return out;
}

double PhysShape::Area() const { return cpShapeGetArea(shape_); }
// An area of 600 at density 1 gives 0.6 kg; a negative density weighs nothing.
double PhysShape::Mass() const { return std::max(0.0, material_.density) * Area() / 1000.0; }

PhysVec PhysShape::Centroid() const {
  cpVect c = cpShapeGetCenterOfGravity(shape_);
  return {c.x, c.y};
}

PhysRect PhysShape::Bounds() const {
  // Recomputed from the body's current placement, as the cached box may predate a move.
  cpBB bb = cpShapeCacheBB(shape_);
  return {bb.l, bb.b, bb.r - bb.l, bb.t - bb.b};
}

bool PhysShape::Contains(PhysVec world) const {
  cpShapeCacheBB(shape_);
  cpPointQueryInfo info;
  // The distance is negative inside and 0 on the outline, so the edge counts as contained.
  return cpShapePointQuery(shape_, cpv(world.x, world.y), &info) <= 0;
}

void PhysShape::SetMaterial(const PhysMaterial& given) {
  // Values that are not numbers (or beyond the layer's bounds) count as 0: Chipmunk aborts on them.
  auto clean = [](double v) { return PhysLimits::Within(v, PhysLimits::MATERIAL) ? v : 0.0; };
  PhysMaterial m{clean(given.elasticity), clean(given.dynamic_friction), clean(given.static_friction),
                 clean(given.density)};
  material_ = m;
  // Dynamic frictions 0.25 and 1 give roots 0.5 and 1, hence 0.5 for the pair.
  slide_root_ = std::sqrt(std::max(0.0, m.dynamic_friction));
  stick_root_ = std::sqrt(std::max(0.0, m.static_friction));
  cpShapeSetElasticity(shape_, m.elasticity);
  cpShapeSetFriction(shape_, slide_root_);
  // Chipmunk's density is mass per area: kilograms per square pixel.
  cpShapeSetDensity(shape_, std::max(0.0, m.density) / 1000.0);
  if (body_) body_->MassChanged();
  Changed();
}

void PhysShape::SetFilter(const InteractionFilter& f) {
  filter_ = f;
  ApplyFilter();
}

void PhysShape::SetSensor(bool on) {
  sensor_ = on;
  // Chipmunk has one flag for both roles, so clearing one leaves the shape non-solid while the
  // other is set.
  cpShapeSetSensor(shape_, sensor_ || fluid_);
  Changed();
}

void PhysShape::SetFluid(bool on) {
  fluid_ = on;
  cpShapeSetSensor(shape_, sensor_ || fluid_);
  Changed();
}

void PhysShape::Changed() {
  // Without a space there are no contacts to refresh; Begin works them out later.
  if (body_ && body_->space_) body_->space_->ShapeChanged(this);
}

void PhysShape::ApplyFilter() {
  // Chipmunk's broad phase gets the union of the three pairs: a pair that interacts in any of them passes,
  // and the exact test of the one pair that applies runs when the contact begins.
  cpShapeFilter f;
  f.group = CP_NO_GROUP;
  f.categories = filter_.collision_group | filter_.sensor_group | filter_.fluid_group;
  f.mask = filter_.collision_mask | filter_.sensor_mask | filter_.fluid_mask;
  cpShapeSetFilter(shape_, f);
}

void PhysShape::SetFluidProperties(const FluidProperties& p) {
  auto clean = [](double v) { return PhysLimits::Within(v, PhysLimits::MATERIAL) ? v : 0.0; };
  // No Changed call is needed: Float reads these values afresh at each step.
  fluid_props_ = {clean(p.density), clean(p.viscosity)};
}
