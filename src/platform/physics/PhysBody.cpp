#include "platform/physics/PhysBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/CpPool.h"
#include "platform/physics/PhysJoint.h"
#include "platform/physics/PhysSpace.h"

namespace {
uint64_t NextBodySerial() {
  static uint64_t next = 0;
  return ++next;
}

bool Finite(PhysVec v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Value(double v) { return PhysLimits::Within(v, PhysLimits::VALUE); }
bool Value(PhysVec v) { return PhysLimits::Within(v, PhysLimits::VALUE); }
bool Size(double v) { return PhysLimits::Within(v, PhysLimits::SIZE); }
bool Size(PhysVec v) { return PhysLimits::Within(v, PhysLimits::SIZE); }

double Bounded(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -PhysLimits::VALUE, PhysLimits::VALUE);
}

// Chipmunk's own velocity step (cpBodyUpdateVelocity, the same operations in the same order, so a scene
// moves exactly as before), with the result held within the layer's bounds: whatever force or bounce a
// step brings, the next position stays a number.
void BoundedVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
  if (cpBodyGetType(body) == CP_BODY_TYPE_KINEMATIC) return;
  cpVect v = cpvadd(cpvmult(body->v, damping), cpvmult(cpvadd(gravity, cpvmult(body->f, body->m_inv)), dt));
  cpFloat w = body->w * damping + body->t * body->i_inv * dt;
  body->v = cpv(Bounded(v.x), Bounded(v.y));
  body->w = Bounded(w);
  body->f = cpvzero;
  body->t = 0.0f;
}

cpBodyType ToCp(BodyKind k) {
  switch (k) {
    case BodyKind::DYNAMIC: return CP_BODY_TYPE_DYNAMIC;
    case BodyKind::KINEMATIC: return CP_BODY_TYPE_KINEMATIC;
    default: return CP_BODY_TYPE_STATIC;
  }
}
}  // namespace

std::shared_ptr<PhysBody> PhysBody::Make(BodyKind kind) {
  return std::shared_ptr<PhysBody>(new PhysBody(kind));
}

PhysBody::PhysBody(BodyKind kind)
    : body_(cpBodyInit(static_cast<cpBody*>(CpPool::For<cpBody>().Take()), 0, 0)), kind_(kind), serial_(NextBodySerial()) {
  cpBodySetUserData(body_, this);
  cpBodySetType(body_, ToCp(kind));
  cpBodySetVelocityUpdateFunc(body_, &BoundedVelocity);
  MassChanged();
}

PhysBody::~PhysBody() {
  // A space holds its bodies, so a body that dies is in none; shapes go before the body they point to.
  shapes_.clear();
  cpBodyDestroy(body_);
  CpPool::For<cpBody>().Give(body_);
}

bool PhysBody::SetKind(BodyKind kind) {
  if (kind == kind_) return true;
  // A joint needs a body that moves under it: Chipmunk cannot solve one between two bodies that don't.
  if (kind != BodyKind::DYNAMIC)
    for (PhysJoint* j : joints_) {
      const PhysBody* other = j->BodyA().get() == this ? j->BodyB().get() : j->BodyA().get();
      if (j->Space() && other->kind_ != BodyKind::DYNAMIC) return false;
    }
  kind_ = kind;
  cpBodySetType(body_, ToCp(kind));  // moves its shapes between the static and the moving tree
  if (space_) space_->moving_index_.Changed();
  MassChanged();
  Reindex();
  return true;
}

PhysVec PhysBody::Position() const {
  cpVect p = cpBodyGetPosition(body_);
  return {p.x, p.y};
}

void PhysBody::SetPosition(PhysVec p) {
  // Chipmunk aborts on values that are not numbers; values from scripts and maps can be anything.
  if (!Value(p)) return;
  cpBodySetPosition(body_, cpv(p.x, p.y));
  Reindex();
}

double PhysBody::Angle() const { return cpBodyGetAngle(body_); }

void PhysBody::SetAngle(double a) {
  if (!Value(a)) return;
  cpBodySetAngle(body_, a);
  Reindex();
}

PhysVec PhysBody::Velocity() const {
  cpVect v = cpBodyGetVelocity(body_);
  return {v.x, v.y};
}

// Chipmunk's velocity setters first wake the body and reset the idle time of every body it touches,
// reading each of them: a cache miss per touching tile for every unit that sets its speed in a long room.
// In a space that never sleeps (the layer's spaces never do) those idle times stay zero, so the wake-up
// changes nothing and the velocity is written as Chipmunk would write it.
bool PhysBody::Sleepless() const { return !body_->space || body_->space->sleepTimeThreshold == INFINITY; }

void PhysBody::SetVelocity(PhysVec v) {
  if (!Value(v)) return;
  if (Sleepless()) body_->v = cpv(v.x, v.y);
  else cpBodySetVelocity(body_, cpv(v.x, v.y));
}
double PhysBody::AngularVelocity() const { return cpBodyGetAngularVelocity(body_); }
void PhysBody::SetAngularVelocity(double w) {
  if (!Value(w)) return;
  if (Sleepless()) body_->w = w;
  else cpBodySetAngularVelocity(body_, w);
}

void PhysBody::ApplyImpulse(PhysVec i, PhysVec p) {
  if (kind_ != BodyKind::DYNAMIC || !Value(i) || !Value(p)) return;
  // The velocities it gives, as Chipmunk works them out: a light body can be pushed past any bound.
  cpVect r = cpvsub(cpv(p.x, p.y), cpTransformPoint(body_->transform, body_->cog));
  cpVect v = cpvadd(body_->v, cpvmult(cpv(i.x, i.y), body_->m_inv));
  cpFloat w = body_->w + body_->i_inv * cpvcross(r, cpv(i.x, i.y));
  if (!Value(PhysVec{v.x, v.y}) || !Value(w)) return;
  cpBodyApplyImpulseAtWorldPoint(body_, cpv(i.x, i.y), cpv(p.x, p.y));
}

void PhysBody::ApplyForce(PhysVec f, PhysVec p) {
  if (kind_ != BodyKind::DYNAMIC || !Value(f) || !Value(p)) return;
  // Forces add up until the step, which checks what they sum to.
  cpVect r = cpvsub(cpv(p.x, p.y), cpTransformPoint(body_->transform, body_->cog));
  cpVect sum = cpvadd(body_->f, cpv(f.x, f.y));
  if (!Value(PhysVec{sum.x, sum.y}) || !Value(body_->t + cpvcross(r, cpv(f.x, f.y)))) return;
  cpBodyApplyForceAtWorldPoint(body_, cpv(f.x, f.y), cpv(p.x, p.y));
}

void PhysBody::SetAllowRotation(bool on) {
  allow_rotation_ = on;
  MassChanged();
}

void PhysBody::SetFrictionlessSides(bool on) {
  if (frictionless_sides_ == on) return;
  frictionless_sides_ = on;
  if (space_)
    for (auto& s : shapes_) space_->ShapeChanged(s.get());
}

double PhysBody::Mass() const {
  double m = 0;
  for (auto& s : shapes_) m += s->Mass();
  return m;
}

PhysVec PhysBody::CentreOfMass() const {
  // Weighted by mass, or by area when the shapes weigh nothing.
  double w = 0, x = 0, y = 0;
  for (int pass = 0; pass < 2 && w <= 0; ++pass) {
    for (auto& s : shapes_) {
      double k = pass == 0 ? s->Mass() : s->Area();
      PhysVec c = s->Centroid();
      if (!(k > 0) || !Finite(c)) continue;  // a shape without area has no centroid
      w += k;
      x += c.x * k;
      y += c.y * k;
    }
  }
  if (w <= 0) return {};
  return {x / w, y / w};
}

PhysVec PhysBody::LocalToWorld(PhysVec p) const {
  cpVect v = cpBodyLocalToWorld(body_, cpv(p.x, p.y));
  return {v.x, v.y};
}

PhysVec PhysBody::WorldToLocal(PhysVec p) const {
  cpVect v = cpBodyWorldToLocal(body_, cpv(p.x, p.y));
  return {v.x, v.y};
}

PhysShape* PhysBody::Adopt(cpShape* s, ShapeType type) {
  shapes_.push_back(std::unique_ptr<PhysShape>(new PhysShape(this, s, type)));
  PhysShape* shape = shapes_.back().get();
  cpShapeCacheBB(s);
  if (space_) space_->ShapeAdded(shape);
  MassChanged();
  return shape;
}

PhysShape* PhysBody::AddCircle(double radius, PhysVec offset) {
  if (!Size(radius)) radius = 0;
  if (!Size(offset)) offset = {};
  auto* c = static_cast<cpCircleShape*>(CpPool::For<cpCircleShape>().Take());
  cpCircleShapeInit(c, body_, std::max(0.0, radius), cpv(offset.x, offset.y));
  return Adopt(&c->shape, ShapeType::CIRCLE);
}

PhysShape* PhysBody::AddPolygon(const std::vector<PhysVec>& vertices) {
  std::vector<cpVect> v;
  v.reserve(vertices.size());
  for (auto& p : vertices)
    if (Size(p)) v.push_back(cpv(p.x, p.y));
  if (v.empty()) v.push_back(cpvzero);
  auto* poly = static_cast<cpPolyShape*>(CpPool::For<cpPolyShape>().Take());
  cpPolyShapeInit(poly, body_, static_cast<int>(v.size()), v.data(), cpTransformIdentity, 0);
  return Adopt(&poly->shape, ShapeType::POLYGON);
}

PhysShape* PhysBody::AddBox(const PhysRect& b) {
  return AddPolygon({{b.x, b.y}, {b.Right(), b.y}, {b.Right(), b.Bottom()}, {b.x, b.Bottom()}});
}

PhysShape* PhysBody::AddShapeCopy(const PhysShape& o) {
  PhysShape* s = o.Type() == ShapeType::CIRCLE ? AddCircle(o.Radius(), o.Offset()) : AddPolygon(o.Vertices());
  s->SetMaterial(o.Material());
  s->SetFilter(o.Filter());
  s->SetSensor(o.Sensor());
  s->SetFluid(o.Fluid());
  s->SetFluidProperties(o.FluidProps());
  return s;
}

void PhysBody::RemoveShape(PhysShape* shape) {
  auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](auto& s) { return s.get() == shape; });
  if (it == shapes_.end()) return;
  std::unique_ptr<PhysShape> keep = std::move(*it);
  shapes_.erase(it);
  PhysSpace* space = space_;
  if (space) space->ShapeRemoving(keep.get());
  keep->body_ = nullptr;
  keep.reset();
  MassChanged();
  // Last: the END events this raised may run listeners that drop this body or the space.
  if (space) space->Deliver();
}

void PhysBody::SetMaterial(const PhysMaterial& m) {
  for (auto& s : shapes_) s->SetMaterial(m);
}

void PhysBody::SetFilter(const InteractionFilter& f) {
  for (auto& s : shapes_) s->SetFilter(f);
}

void PhysBody::ScaleShapes(double sx, double sy) {
  // A zero scale would leave shapes without area (and Chipmunk without a centroid).
  if (!std::isfinite(sx) || !std::isfinite(sy) || std::fabs(sx) < 1e-9 || std::fabs(sy) < 1e-9) return;
  // Nor may it make a shape too large to weigh.
  for (auto& s : shapes_) {
    bool fits = true;
    if (s->type_ == ShapeType::CIRCLE) {
      cpVect o = cpCircleShapeGetOffset(s->shape_);
      fits = Size(PhysVec{o.x * sx, o.y * sy}) && Size(cpCircleShapeGetRadius(s->shape_) * std::sqrt(std::fabs(sx * sy)));
    } else {
      for (int i = 0, n = cpPolyShapeGetCount(s->shape_); i < n && fits; ++i) {
        cpVect v = cpPolyShapeGetVert(s->shape_, i);
        fits = Size(PhysVec{v.x * sx, v.y * sy});
      }
    }
    if (!fits) return;
  }
  for (auto& s : shapes_) {
    if (s->type_ == ShapeType::CIRCLE) {
      cpVect o = cpCircleShapeGetOffset(s->shape_);
      cpCircleShapeSetOffset(s->shape_, cpv(o.x * sx, o.y * sy));
      cpCircleShapeSetRadius(s->shape_, cpCircleShapeGetRadius(s->shape_) * std::sqrt(std::fabs(sx * sy)));
    } else {
      // Chipmunk rebuilds the hull after the transform, so a mirror keeps a proper winding.
      int n = cpPolyShapeGetCount(s->shape_);
      std::vector<cpVect> v(n);
      for (int i = 0; i < n; ++i) v[i] = cpPolyShapeGetVert(s->shape_, i);
      cpPolyShapeSetVerts(s->shape_, n, v.data(), cpTransformNew(sx, 0, 0, sy, 0, 0));
    }
    cpShapeSetDensity(s->shape_, std::max(0.0, s->material_.density) / 1000.0);
  }
  MassChanged();
  Reindex();
}

void PhysBody::TranslateShapes(PhysVec d) {
  if (!Size(d)) return;
  for (auto& s : shapes_) {
    bool fits = true;
    if (s->type_ == ShapeType::CIRCLE) {
      cpVect o = cpCircleShapeGetOffset(s->shape_);
      fits = Size(PhysVec{o.x + d.x, o.y + d.y});
    } else {
      for (int i = 0, n = cpPolyShapeGetCount(s->shape_); i < n && fits; ++i) {
        cpVect v = cpPolyShapeGetVert(s->shape_, i);
        fits = Size(PhysVec{v.x + d.x, v.y + d.y});
      }
    }
    if (!fits) return;
  }
  for (auto& s : shapes_) {
    if (s->type_ == ShapeType::CIRCLE) {
      cpVect o = cpCircleShapeGetOffset(s->shape_);
      cpCircleShapeSetOffset(s->shape_, cpv(o.x + d.x, o.y + d.y));
    } else {
      int n = cpPolyShapeGetCount(s->shape_);
      std::vector<cpVect> v(n);
      for (int i = 0; i < n; ++i) v[i] = cpPolyShapeGetVert(s->shape_, i);
      cpPolyShapeSetVerts(s->shape_, n, v.data(), cpTransformTranslate(cpv(d.x, d.y)));
    }
  }
  MassChanged();
  Reindex();
}

void PhysBody::AlignToCentreOfMass() {
  PhysVec c = CentreOfMass();
  if (c.x != 0 || c.y != 0) TranslateShapes({-c.x, -c.y});
}

PhysRect PhysBody::Bounds() const {
  if (shapes_.empty()) {
    PhysVec p = Position();
    return {p.x, p.y, 0, 0};
  }
  cpBB bb = cpShapeCacheBB(shapes_[0]->shape_);
  for (size_t i = 1; i < shapes_.size(); ++i) bb = cpBBMerge(bb, cpShapeCacheBB(shapes_[i]->shape_));
  return {bb.l, bb.b, bb.r - bb.l, bb.t - bb.b};
}

bool PhysBody::Contains(PhysVec p) const {
  for (auto& s : shapes_)
    if (s->Contains(p)) return true;
  return false;
}

void PhysBody::AddCbType(CbType t) {
  if (!t.IsNull() && !HasCbType(t)) cb_types_.push_back(t);
}

void PhysBody::RemoveCbType(CbType t) { std::erase(cb_types_, t); }

bool PhysBody::HasCbType(CbType t) const {
  for (auto& c : cb_types_)
    if (c == t) return true;
  return false;
}

std::shared_ptr<PhysBody> PhysBody::Copy() const {
  auto b = Make(kind_);
  b->allow_rotation_ = allow_rotation_;
  b->frictionless_sides_ = frictionless_sides_;
  for (auto& s : shapes_) b->AddShapeCopy(*s);
  b->SetPosition(Position());
  b->SetAngle(Angle());
  b->SetVelocity(Velocity());
  b->SetAngularVelocity(AngularVelocity());
  b->cb_types_ = cb_types_;
  b->user_data = user_data;
  b->MassChanged();
  return b;
}

void PhysBody::MassChanged() {
  if (kind_ != BodyKind::DYNAMIC) return;
  // Chipmunk sums mass and moment from the shapes a space holds; a dynamic body needs a finite, positive
  // mass even while it is out of a space or its shapes weigh nothing.
  double m = cpBodyGetMass(body_);
  if (!(m > 0) || m == INFINITY) {
    cpBodySetMass(body_, 1);
    cpBodySetMoment(body_, 1);
  }
  if (!allow_rotation_) {
    cpBodySetMoment(body_, INFINITY);
    return;
  }
  if (cpBodyGetMoment(body_) == INFINITY && space_ && !shapes_.empty()) {
    // Setting a density again makes Chipmunk work the moment out from the shapes.
    PhysShape* s = shapes_[0].get();
    cpShapeSetDensity(s->shape_, std::max(0.0, s->material_.density) / 1000.0);
  }
  double i = cpBodyGetMoment(body_);
  if (!(i > 0) || i == INFINITY) cpBodySetMoment(body_, 1);
}

void PhysBody::Reindex() {
  if (space_ && space_->space_) {
    cpSpaceReindexShapesForBody(space_->space_, body_);
    space_->moving_index_.Moved();
  } else {
    for (auto& s : shapes_) cpShapeCacheBB(s->shape_);
  }
}
