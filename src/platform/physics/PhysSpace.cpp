#include "platform/physics/PhysSpace.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>

struct PhysSpace::Pair {
  PairKey key;
  PhysBody* a;  // the lower serial
  PhysBody* b;
  InteractionKind kind;
  int arbiters = 0;
  uint64_t stamp = 0;
  size_t ongoing = 0;  // this step's ONGOING record in the queue
  bool want_begin = false, want_ongoing = false, want_end = false;
};

struct PhysSpace::Record {
  InteractionPhase phase;
  InteractionKind kind;
  std::shared_ptr<PhysBody> a, b;
  PhysVec normal;  // from a to b
  std::vector<ContactPoint> contacts;
};

struct PhysSpace::ListenerEntry {
  int id;
  InteractionListener l;
  bool removed = false;
};

namespace {
bool FiniteVec(PhysVec v) { return std::isfinite(v.x) && std::isfinite(v.y); }

PhysShape* ShapeOf(const cpShape* s) { return static_cast<PhysShape*>(cpShapeGetUserData(s)); }

cpShapeFilter QueryFilter(const InteractionFilter& f) {
  return cpShapeFilterNew(CP_NO_GROUP, f.collision_group, f.collision_mask);
}

void AddUnique(BodyList& out, PhysBody* b) {
  for (auto& x : out)
    if (x.get() == b) return;
  out.push_back(b->shared_from_this());
}

// A shape's outline in world coordinates, counter-clockwise in Chipmunk's sense; circles as 24-gons.
void WorldPolygon(const PhysShape& s, std::vector<PhysVec>& out) {
  out.clear();
  const PhysBody* b = s.Body();
  if (s.Type() == ShapeType::CIRCLE) {
    PhysVec c = b->LocalToWorld(s.Offset());
    double r = s.Radius();
    for (int i = 0; i < 24; ++i) {
      double a = i * (2 * M_PI / 24);
      out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
  } else {
    for (PhysVec v : s.Vertices()) out.push_back(b->LocalToWorld(v));
  }
}

double CrossVec(PhysVec a, PhysVec b) { return a.x * b.y - a.y * b.x; }

// Sutherland-Hodgman: the part of `subject` inside the convex `clip`.
void ClipConvex(const std::vector<PhysVec>& subject, const std::vector<PhysVec>& clip, std::vector<PhysVec>& out) {
  out = subject;
  std::vector<PhysVec> in;
  for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
    PhysVec c1 = clip[i], c2 = clip[(i + 1) % clip.size()];
    PhysVec e = c2 - c1;
    in.swap(out);
    out.clear();
    for (size_t j = 0; j < in.size(); ++j) {
      PhysVec p = in[j], q = in[(j + 1) % in.size()];
      double dp = CrossVec(e, p - c1), dq = CrossVec(e, q - c1);
      if (dp >= 0) out.push_back(p);
      if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
  }
}

double AreaCentroid(const std::vector<PhysVec>& poly, PhysVec* centroid) {
  double a2 = 0, cx = 0, cy = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    PhysVec p = poly[i], q = poly[(i + 1) % poly.size()];
    double k = CrossVec(p, q);
    a2 += k;
    cx += (p.x + q.x) * k;
    cy += (p.y + q.y) * k;
  }
  if (std::fabs(a2) < 1e-12) return 0;
  *centroid = {cx / (3 * a2), cy / (3 * a2)};
  return std::fabs(a2) / 2;
}
}  // namespace

PhysSpace::PhysSpace() : space_(cpSpaceNew()), alive_(std::make_shared<bool>(true)) {
  cpCollisionHandler* h = cpSpaceAddDefaultCollisionHandler(space_);
  h->beginFunc = &PhysSpace::Begin;
  h->preSolveFunc = &PhysSpace::PreSolve;
  h->separateFunc = &PhysSpace::Separate;
  // The layer has no wildcard handlers: Chipmunk's default post-solve would only look for them.
  h->postSolveFunc = [](cpArbiter*, cpSpace*, void*) {};
  h->userData = this;
  world_ = PhysBody::Make(BodyKind::STATIC);
  AddBody(world_);
}

PhysSpace::~PhysSpace() {
  *alive_ = false;
  RemoveAll();
  if (query_box_) cpShapeFree(query_box_);
  if (query_body_) cpBodyFree(query_body_);
  cpSpaceFree(space_);
}

PhysVec PhysSpace::Gravity() const {
  cpVect g = cpSpaceGetGravity(space_);
  return {g.x, g.y};
}

void PhysSpace::SetGravity(PhysVec g) {
  if (PhysLimits::Within(g, PhysLimits::VALUE)) cpSpaceSetGravity(space_, cpv(g.x, g.y));
}

void PhysSpace::Step(double dt) {
  if (stepping_ || !(dt > 0) || !(dt <= PhysLimits::STEP)) return;
  ++stamp_;
  size_t from = queue_.size();
  stepping_ = true;
  cpSpaceStep(space_, dt);
  stepping_ = false;
  moving_index_.Moved();
  SortEnds(from);
  Deliver();  // last: a listener may destroy this space
}

// Chipmunk reports separations in the order of a hash of shape addresses, both inside a step (where the
// ENDs all come after the step's other events) and when shapes are removed; sorting them by body serials
// makes runs repeat exactly wherever the bodies lie in memory.
void PhysSpace::SortEnds(size_t from) {
  auto ends = std::find_if(queue_.begin() + static_cast<long>(from), queue_.end(),
                           [](const Record& r) { return r.phase == InteractionPhase::END; });
  std::stable_sort(ends, queue_.end(), [](const Record& x, const Record& y) {
    if (x.phase != y.phase) return x.phase != InteractionPhase::END;
    if (x.a->Serial() != y.a->Serial()) return x.a->Serial() < y.a->Serial();
    if (x.b->Serial() != y.b->Serial()) return x.b->Serial() < y.b->Serial();
    return x.kind < y.kind;
  });
}

void PhysSpace::AddBody(const std::shared_ptr<PhysBody>& body) {
  if (!body || body->space_ == this) return;
  if (body->space_) body->space_->RemoveBody(body.get());
  if (body->space_) return;  // a listener of the old space put it back there
  cpSpaceAddBody(space_, body->body_);
  moving_index_.Changed();
  body->space_ = this;
  body->space_index_ = bodies_.size();
  bodies_.push_back(body);
  for (auto& s : body->shapes_) cpSpaceAddShape(space_, s->shape_);
  (body->kind_ == BodyKind::STATIC ? static_added_ : moving_added_) += static_cast<int>(body->shapes_.size());
  body->MassChanged();
}

void PhysSpace::AddBodies(const BodyList& bodies) {
  // Bit-reversed indices: every half, quarter, eighth... of the list before the next finer one.
  size_t n = bodies.size(), span = 1;
  int bits = 0;
  while (span < n) {
    span <<= 1;
    ++bits;
  }
  for (size_t k = 0; k < span; ++k) {
    size_t i = 0;
    for (int b = 0; b < bits; ++b) i |= ((k >> b) & 1) << (bits - 1 - b);
    if (i < n) AddBody(bodies[i]);
  }
}

void PhysSpace::RemoveBody(PhysBody* body) {
  if (!body || body->space_ != this || body == world_.get()) return;
  std::shared_ptr<PhysBody> keep = bodies_[body->space_index_];
  std::vector<PhysJoint*> joints = body->joints_;
  for (PhysJoint* j : joints)
    if (j->space_ == this) RemoveJoint(j);
  size_t from = queue_.size();
  moving_index_.Changed();
  for (auto& s : body->shapes_) cpSpaceRemoveShape(space_, s->shape_);  // raises END events
  SortEnds(from);
  cpSpaceRemoveBody(space_, body->body_);
  size_t i = body->space_index_;
  bodies_[i] = std::move(bodies_.back());
  bodies_[i]->space_index_ = i;
  bodies_.pop_back();
  body->space_ = nullptr;
  Deliver();  // last: a listener may destroy this space
}

bool PhysSpace::AddJoint(const std::shared_ptr<PhysJoint>& joint) {
  if (!joint || joint->a_->space_ != this || joint->b_->space_ != this) return false;
  // Chipmunk cannot solve a joint that no dynamic body hangs on (it stops the program at the next step).
  if (joint->a_->Kind() != BodyKind::DYNAMIC && joint->b_->Kind() != BodyKind::DYNAMIC) return false;
  if (joint->space_ == this) return true;
  if (joint->space_) joint->space_->RemoveJoint(joint.get());
  cpSpaceAddConstraint(space_, joint->joint_);
  joint->space_ = this;
  joints_.push_back(joint);
  return true;
}

void PhysSpace::RemoveJoint(PhysJoint* joint) {
  if (!joint || joint->space_ != this) return;
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](auto& j) { return j.get() == joint; });
  std::shared_ptr<PhysJoint> keep = std::move(*it);
  joints_.erase(it);
  cpSpaceRemoveConstraint(space_, joint->joint_);
  joint->space_ = nullptr;
}

int PhysSpace::AddListener(InteractionListener listener) {
  auto e = std::make_shared<ListenerEntry>();
  e->id = next_listener_++;
  e->l = std::move(listener);
  listeners_.push_back(e);
  return e->id;
}

void PhysSpace::RemoveListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if ((*it)->id == id) {
      (*it)->removed = true;
      listeners_.erase(it);
      return;
    }
}

void PhysSpace::Clear() {
  RemoveAll();
  for (auto& l : listeners_) l->removed = true;
  listeners_.clear();
  AddBody(world_);
}

void PhysSpace::RemoveAll() {
  silent_ = true;
  moving_index_.Changed();
  while (!joints_.empty()) RemoveJoint(joints_.back().get());
  // Moving bodies first: every removed shape makes Chipmunk look through the touching pairs, which are
  // theirs. Then each of Chipmunk's body lists from its front, where its search for a body starts.
  auto take = [this](cpBody* cb) {
    auto* b = static_cast<PhysBody*>(cpBodyGetUserData(cb));
    for (auto& s : b->shapes_) cpSpaceRemoveShape(space_, s->shape_);
    cpSpaceRemoveBody(space_, cb);
    b->space_ = nullptr;
  };
  while (space_->dynamicBodies->num > 0) take(static_cast<cpBody*>(space_->dynamicBodies->arr[0]));
  while (space_->staticBodies->num > 0) take(static_cast<cpBody*>(space_->staticBodies->arr[0]));
  for (auto& b : bodies_)
    if (b->space_ == this) take(b->body_);  // a sleeping body (in none of the two lists)
  bodies_.clear();
  pairs_.clear();
  if (!delivering_) queue_.clear();
  silent_ = false;
}

void PhysSpace::ShapeAdded(PhysShape* s) {
  moving_index_.Changed();
  cpSpaceAddShape(space_, s->shape_);
  ++(s->body_->kind_ == BodyKind::STATIC ? static_added_ : moving_added_);
}

void PhysSpace::TidyTrees() const {
  // Chipmunk grows its bounding-box trees one insertion at a time; a room's tiles and units come in rows,
  // which leaves the trees lopsided, and bodies at rest are never reinserted. Rebuilding a tree once after
  // a batch of additions makes queries many times faster (see docs/PERFORMANCE.md).
  auto tidy = [](cpSpatialIndex* index, int& added) {
    if (added < 64) return;
    if (added * 8 >= cpSpatialIndexCount(index)) cpBBTreeOptimize(index);
    added = 0;
  };
  tidy(space_->staticShapes, static_added_);
  tidy(space_->dynamicShapes, moving_added_);
}
void PhysSpace::ShapeRemoving(PhysShape* s) {
  moving_index_.Changed();
  cpSpaceRemoveShape(space_, s->shape_);
}

bool PhysSpace::Wanted(InteractionKind kind, const PhysBody* a, const PhysBody* b, InteractionPhase phase) const {
  for (auto& e : listeners_) {
    const InteractionListener& l = e->l;
    if (l.kind != kind || l.phase != phase) continue;
    if ((a->HasCbType(l.first) && b->HasCbType(l.second)) || (b->HasCbType(l.first) && a->HasCbType(l.second)))
      return true;
  }
  return false;
}

namespace {
// The word of a shape pair in its arbiter's user data. Zero: nothing to do at its steps (and no listener
// wants it). Worked out when the pair starts to touch, so that a pre-solve reads neither the shapes nor
// the pair's record, only the arbiter and its bodies.
constexpr uintptr_t W_SET = 1;         // the word is in use
constexpr uintptr_t W_FRICTION = 2;    // test the sliding speed: the static friction differs
constexpr uintptr_t W_FLUID = 4;       // one shape floats in the other
constexpr uintptr_t W_LISTENED = 8;    // a listener wants the body pair: it has a Pair record
constexpr uintptr_t W_ONGOING = 16;    // ... and its ONGOING events
constexpr int W_KIND_SHIFT = 5;        // two bits: the InteractionKind of the Pair
constexpr uintptr_t W_SIDES = 128;     // a body of the pair has frictionless sides
constexpr uintptr_t W_KEEP = W_LISTENED | W_ONGOING | (uintptr_t(3) << W_KIND_SHIFT);
constexpr int W_STICK_SHIFT = 8;       // the index of the static coefficient, 0 when it is read from the shapes
constexpr uintptr_t MAX_STICKS = uintptr_t(1) << 16;

uintptr_t Word(const cpArbiter* arb) { return reinterpret_cast<uintptr_t>(arb->data); }

// A wall rather than a floor or a ceiling: the contact normal lies nearer the horizontal of the gravity
// (straight down without gravity) than its vertical.
bool SideContact(const cpArbiter* arb, const cpSpace* space) {
  cpVect g = space->gravity;
  double len = cpvlength(g);
  cpVect down = len > 0 ? cpvmult(g, 1 / len) : cpv(0, 1);
  return std::fabs(cpvcross(arb->n, down)) > std::fabs(cpvdot(arb->n, down));
}
void SetWord(cpArbiter* arb, uintptr_t w) { arb->data = reinterpret_cast<void*>(w); }
}  // namespace

uintptr_t PhysSpace::Needs(const PhysShape* sa, const PhysShape* sb, uintptr_t keep) {
  uintptr_t w = keep & W_KEEP;
  bool sensor = sa->sensor_ || sb->sensor_;
  if (!sensor && !sa->fluid_ && !sb->fluid_) {
    if (sa->body_->frictionless_sides_ || sb->body_->frictionless_sides_) w |= W_SIDES;
    double stick = sa->stick_root_ * sb->stick_root_;
    if (stick != sa->slide_root_ * sb->slide_root_) {
      w |= W_FRICTION;
      auto it = stick_index_.find(stick);
      if (it == stick_index_.end() && sticks_.size() < MAX_STICKS) {
        if (sticks_.empty()) sticks_.push_back(0);  // index 0: read from the shapes
        it = stick_index_.emplace(stick, sticks_.size()).first;
        sticks_.push_back(stick);
      }
      if (it != stick_index_.end()) w |= it->second << W_STICK_SHIFT;
    }
  } else if (!sensor && sa->fluid_ != sb->fluid_) {
    w |= W_FLUID;
  }
  return w ? w | W_SET : 0;
}

cpBool PhysSpace::Begin(cpArbiter* arb, cpSpace*, void* data) {
  auto* self = static_cast<PhysSpace*>(data);
  SetWord(arb, 0);
  if (self->silent_) return cpFalse;
  CP_ARBITER_GET_SHAPES(arb, ca, cb);
  PhysShape* sa = ShapeOf(ca);
  PhysShape* sb = ShapeOf(cb);
  InteractionKind kind;
  bool ok;
  if (sa->sensor_ || sb->sensor_) {
    kind = InteractionKind::SENSOR;
    ok = sa->filter_.ShouldSense(sb->filter_);
  } else if (sa->fluid_ || sb->fluid_) {
    kind = InteractionKind::FLUID;
    ok = sa->filter_.ShouldFlow(sb->filter_);
  } else {
    kind = InteractionKind::COLLISION;
    ok = sa->filter_.ShouldCollide(sb->filter_);
  }
  if (!ok) return cpFalse;  // Chipmunk then ignores the pair until it separates
  PhysBody* ba = sa->body_;
  PhysBody* bb = sb->body_;
  bool wb = self->Wanted(kind, ba, bb, InteractionPhase::BEGIN);
  bool wo = self->Wanted(kind, ba, bb, InteractionPhase::ONGOING);
  bool we = self->Wanted(kind, ba, bb, InteractionPhase::END);
  uintptr_t keep = 0;
  if (wb || wo || we) {
    keep = W_LISTENED | (wo ? W_ONGOING : 0) | (uintptr_t(kind) << W_KIND_SHIFT);
    if (ba->serial_ > bb->serial_) std::swap(ba, bb);
    PairKey key{ba->serial_, bb->serial_, static_cast<int>(kind)};
    auto& slot = self->pairs_[key];
    if (!slot) {
      slot = std::make_unique<Pair>();
      slot->key = key;
      slot->a = ba;
      slot->b = bb;
      slot->kind = kind;
      slot->want_begin = wb;
      slot->want_ongoing = wo;
      slot->want_end = we;
    }
    Pair* p = slot.get();
    if (p->arbiters++ == 0 && p->want_begin)
      self->queue_.push_back({InteractionPhase::BEGIN, kind, ba->shared_from_this(), bb->shared_from_this(), {}, {}});
  }
  SetWord(arb, self->Needs(sa, sb, keep));
  return cpTrue;
}

PhysSpace::Pair* PhysSpace::PairOf(cpArbiter* arb, uintptr_t w) {
  uint64_t a = ShapeOf(arb->a)->body_->serial_, b = ShapeOf(arb->b)->body_->serial_;
  if (a > b) std::swap(a, b);
  auto it = pairs_.find(PairKey{a, b, static_cast<int>((w >> W_KIND_SHIFT) & 3)});
  return it == pairs_.end() ? nullptr : it->second.get();
}

void PhysSpace::ShapeChanged(PhysShape* s) {
  struct Ctx {
    PhysSpace* self;
    cpShape* shape;
  } ctx{this, s->shape_};
  cpBodyEachArbiter(
      s->body_->body_,
      [](cpBody*, cpArbiter* arb, void* d) {
        auto* x = static_cast<Ctx*>(d);
        if ((arb->a != x->shape && arb->b != x->shape) || arb->state == CP_ARBITER_STATE_IGNORE) return;
        SetWord(arb, x->self->Needs(ShapeOf(arb->a), ShapeOf(arb->b), Word(arb)));
      },
      &ctx);
}

cpBool PhysSpace::PreSolve(cpArbiter* arb, cpSpace* cp, void* data) {
  // Called for every touching shape pair at every step: only the arbiter and its bodies are read here.
  uintptr_t w = Word(arb);
  if (!w) return cpTrue;
  auto* self = static_cast<PhysSpace*>(data);
  if ((w & W_SIDES) && SideContact(arb, cp)) {
    arb->u = 0;  // Chipmunk recomputes it from the shapes at every step
  } else if ((w & W_FRICTION) && arb->count > 0) {
    // Static friction: a contact that hardly slides holds with the static coefficients. The velocity of
    // each body at the first contact point (Chipmunk keeps it relative to body a's centre of gravity).
    const cpBody* a = arb->body_a;
    const cpBody* b = arb->body_b;
    cpVect ra = arb->contacts[0].r1;
    cpVect rb = cpvsub(cpvadd(a->p, ra), b->p);
    cpVect rv = cpvsub(cpvadd(b->v, cpvmult(cpvperp(rb), b->w)), cpvadd(a->v, cpvmult(cpvperp(ra), a->w)));
    if (std::fabs(cpvcross(rv, arb->n)) < self->sticking_speed_) {
      uintptr_t i = w >> W_STICK_SHIFT;
      arb->u = i ? self->sticks_[i] : ShapeOf(arb->a)->stick_root_ * ShapeOf(arb->b)->stick_root_;
    }
  } else if (w & W_FLUID) {
    // Positions have moved for this step and velocities not yet: forces from the new positions keep
    // floating bodies from gaining energy.
    PhysShape* sa = ShapeOf(arb->a);
    PhysShape* sb = ShapeOf(arb->b);
    if (sa->fluid_) self->Float(sa, sb, cp->curr_dt);
    else self->Float(sb, sa, cp->curr_dt);
  }
  if (!(w & W_ONGOING)) return cpTrue;
  Pair* p = self->PairOf(arb, w);
  if (!p) return cpTrue;
  if (p->stamp != self->stamp_) {
    p->stamp = self->stamp_;
    p->ongoing = self->queue_.size();
    self->queue_.push_back(
        {InteractionPhase::ONGOING, p->kind, p->a->shared_from_this(), p->b->shared_from_this(), {}, {}});
  }
  CP_ARBITER_GET_SHAPES(arb, ca, cb);
  (void)cb;
  Record& r = self->queue_[p->ongoing];
  cpContactPointSet set = cpArbiterGetContactPointSet(arb);
  double sign = ShapeOf(ca)->body_ == p->a ? 1 : -1;
  r.normal = {set.normal.x * sign, set.normal.y * sign};
  for (int i = 0; i < set.count; ++i) {
    cpVect m = cpvlerp(set.points[i].pointA, set.points[i].pointB, 0.5);
    r.contacts.push_back({{m.x, m.y}, -set.points[i].distance});
  }
  return cpTrue;
}

void PhysSpace::Separate(cpArbiter* arb, cpSpace*, void* data) {
  auto* self = static_cast<PhysSpace*>(data);
  uintptr_t w = Word(arb);
  SetWord(arb, 0);
  if (self->silent_ || !(w & W_LISTENED)) return;
  Pair* p = self->PairOf(arb, w);
  if (!p || --p->arbiters > 0) return;
  if (p->want_end)
    self->queue_.push_back(
        {InteractionPhase::END, p->kind, p->a->shared_from_this(), p->b->shared_from_this(), {}, {}});
  self->pairs_.erase(p->key);
}

void PhysSpace::Float(PhysShape* fs, PhysShape* os, double dt) {
  PhysBody* body = os->body_;
  if (body->kind_ != BodyKind::DYNAMIC) return;
  thread_local std::vector<PhysVec> subject, clip, part;
  WorldPolygon(*os, subject);
  WorldPolygon(*fs, clip);
  ClipConvex(subject, clip, part);
  PhysVec c;
  double area = part.size() < 3 ? 0 : AreaCentroid(part, &c);
  if (area <= 1e-9) return;
  const FluidProperties& fp = fs->fluid_props_;
  // Buoyancy: the weight of the displaced fluid, pushing against gravity at the submerged centroid.
  cpVect g = cpSpaceGetGravity(space_);
  double displaced = std::max(0.0, fp.density) / 1000.0 * area;
  cpBodyApplyForceAtWorldPoint(body->body_, cpvmult(g, -displaced), cpv(c.x, c.y));
  // Drag: linear in the speed relative to the fluid, growing with viscosity, the submerged part and the
  // body's size; applied as exact exponential decay so that it stays stable at any step.
  double size = std::sqrt(std::max(os->Area(), 1e-9));
  double k = std::max(0.0, fp.viscosity) * area / size;
  double m = cpBodyGetMass(body->body_);
  if (!(k > 0) || !(m > 0) || m == INFINITY) return;
  double keep = std::exp(-k * dt / m);
  cpVect vf = cpBodyGetVelocityAtWorldPoint(fs->body_->body_, cpv(c.x, c.y));
  cpVect v = cpBodyGetVelocity(body->body_);
  cpBodySetVelocity(body->body_, cpvadd(vf, cpvmult(cpvsub(v, vf), keep)));
  cpBodySetAngularVelocity(body->body_, cpBodyGetAngularVelocity(body->body_) * keep);
}

void PhysSpace::Deliver() {
  if (delivering_ || stepping_) return;
  delivering_ = true;
  std::shared_ptr<bool> alive = alive_;
  std::vector<std::shared_ptr<ListenerEntry>> listeners = listeners_;
  for (size_t i = 0; i < queue_.size(); ++i) {
    Record r = std::move(queue_[i]);
    for (auto& e : listeners) {
      if (e->removed) continue;
      const InteractionListener& l = e->l;
      if (l.phase != r.phase || l.kind != r.kind || !l.handler) continue;
      InteractionEvent ev;
      if (r.a->HasCbType(l.first) && r.b->HasCbType(l.second)) {
        ev.first = r.a;
        ev.second = r.b;
        ev.normal = r.normal;
      } else if (r.b->HasCbType(l.first) && r.a->HasCbType(l.second)) {
        ev.first = r.b;
        ev.second = r.a;
        ev.normal = {-r.normal.x, -r.normal.y};
      } else {
        continue;
      }
      ev.phase = r.phase;
      ev.kind = r.kind;
      ev.contacts = r.contacts;
      std::shared_ptr<ListenerEntry> hold = e;  // the handler may remove its own listener
      hold->l.handler(ev);
      if (!*alive) return;  // the space is gone: touch nothing of it
    }
  }
  queue_.clear();
  delivering_ = false;
}

namespace {
struct QueryCtx {
  const InteractionFilter* filter;
  BodyList* out;
};
}  // namespace

BodyList PhysSpace::BodiesUnderPoint(PhysVec p, const InteractionFilter& filter) const {
  return BodiesInCircle(p, 0, filter);
}

BodyList PhysSpace::BodiesInCircle(PhysVec c, double radius, const InteractionFilter& filter) const {
  BodyList out;
  if (!FiniteVec(c) || std::isnan(radius)) return out;
  TidyTrees();
  QueryCtx ctx{&filter, &out};
  // Chipmunk counts shapes strictly nearer than the distance; the small margin takes boundaries in.
  cpSpacePointQuery(
      space_, cpv(c.x, c.y), std::max(0.0, radius) + 1e-9, QueryFilter(filter),
      [](cpShape* s, cpVect, cpFloat, cpVect, void* d) {
        auto* q = static_cast<QueryCtx*>(d);
        PhysShape* shape = ShapeOf(s);
        if (q->filter->ShouldCollide(shape->Filter())) AddUnique(*q->out, shape->Body());
      },
      &ctx);
  return out;
}

// Shapes that only touch a query box along an edge (depth 0) do not count. Chipmunk's shape query gives
// depths with the opposite sign of its arbiters, so only the size is read.
static bool Overlaps(const cpContactPointSet& set) {
  bool overlaps = false;
  for (int i = 0; i < set.count; ++i) overlaps |= std::fabs(set.points[i].distance) > 1e-9;
  return overlaps;
}

cpShape* PhysSpace::QueryBox(const PhysRect& box, const InteractionFilter& filter) const {
  double l = std::min(box.x, box.Right()), r = std::max(box.x, box.Right());
  double t = std::min(box.y, box.Bottom()), b = std::max(box.y, box.Bottom());
  // One query box per space, reshaped for each query (movers ask two boxes per unit and frame).
  if (!query_box_) {
    query_body_ = cpBodyNewStatic();
    cpVect zero[4] = {cpv(0, 0), cpv(1, 0), cpv(1, 1), cpv(0, 1)};
    query_box_ = cpPolyShapeNewRaw(query_body_, 4, zero, 0);
  }
  cpShape* qs = query_box_;
  cpVect v[4] = {cpv(l, t), cpv(r, t), cpv(r, b), cpv(l, b)};
  cpPolyShapeSetVertsRaw(qs, 4, v);
  cpShapeUpdate(qs, cpTransformIdentity);
  cpShapeSetFilter(qs, QueryFilter(filter));
  return qs;
}

BodyList PhysSpace::BodiesInBox(const PhysRect& box, const InteractionFilter& filter, bool containment) const {
  BodyList out;
  if (!FiniteVec({box.x, box.y}) || !FiniteVec({box.width, box.height})) return out;
  TidyTrees();
  double l = std::min(box.x, box.Right()), r = std::max(box.x, box.Right());
  double t = std::min(box.y, box.Bottom()), b = std::max(box.y, box.Bottom());
  cpShape* qs = QueryBox(box, filter);
  QueryCtx ctx{&filter, &out};
  cpSpaceShapeQuery(
      space_, qs,
      [](cpShape* s, cpContactPointSet* set, void* d) {
        auto* q = static_cast<QueryCtx*>(d);
        PhysShape* shape = ShapeOf(s);
        if (Overlaps(*set) && q->filter->ShouldCollide(shape->Filter())) AddUnique(*q->out, shape->Body());
      },
      &ctx);
  if (containment) {
    std::erase_if(out, [&](const std::shared_ptr<PhysBody>& body) {
      for (auto& s : body->Shapes()) {
        if (!filter.ShouldCollide(s->Filter())) continue;
        PhysRect sb = s->Bounds();
        if (sb.x < l || sb.Right() > r || sb.y < t || sb.Bottom() > b) return true;
      }
      return false;
    });
  }
  return out;
}

namespace {
struct CountCtx {
  const InteractionFilter* filter;
  cpShape* box;
  std::vector<const PhysBody*> found;  // few: a vector beats a set
};

// What Chipmunk's shape query does with each shape its trees find, and then what BodiesInBox keeps.
void CountOne(cpShape* s, CountCtx& c) {
  const cpShapeFilter &a = c.box->filter, &f = s->filter;
  if ((a.group != 0 && a.group == f.group) || (a.categories & f.mask) == 0 || (f.categories & a.mask) == 0 ||
      s == c.box)
    return;
  cpContactPointSet set = cpShapesCollide(c.box, s);
  if (!set.count || !Overlaps(set)) return;
  PhysShape* shape = ShapeOf(s);
  if (!c.filter->ShouldCollide(shape->Filter())) return;
  const PhysBody* body = shape->Body();
  if (std::find(c.found.begin(), c.found.end(), body) == c.found.end()) c.found.push_back(body);
}
}  // namespace

size_t PhysSpace::CountBodiesInBox(const PhysRect& box, const InteractionFilter& filter) const {
  if (!FiniteVec({box.x, box.y}) || !FiniteVec({box.width, box.height})) return 0;
  // Inside a step Chipmunk's trees are locked and the bounds half updated; a space that sleeps keeps
  // sleeping shapes in its static tree. Both take Chipmunk's own query.
  if (stepping_ || space_->sleepTimeThreshold != INFINITY) return BodiesInBox(box, filter).size();
  TidyTrees();
  cpShape* qs = QueryBox(box, filter);
  CountCtx ctx{&filter, qs, {}};
  const cpBB& bb = qs->bb;
  moving_index_.Query(
      space_->dynamicShapes, bb.l, bb.b, bb.r, bb.t,
      [](cpShape* s, void* d) { CountOne(s, *static_cast<CountCtx*>(d)); }, &ctx);
  cpSpatialIndexQuery(
      space_->staticShapes, qs, bb,
      [](void*, void* s, cpCollisionID id, void* d) {
        CountOne(static_cast<cpShape*>(s), *static_cast<CountCtx*>(d));
        return id;
      },
      &ctx);
  return ctx.found.size();
}

std::vector<RayHit> PhysSpace::RayCastAll(PhysVec from, PhysVec to, const InteractionFilter& filter) const {
  struct Ctx {
    const InteractionFilter* filter;
    std::vector<RayHit> inside, hits;
    PhysVec from;
    double length;
  } ctx{&filter, {}, {}, from, std::hypot(to.x - from.x, to.y - from.y)};
  if (!FiniteVec(from) || !FiniteVec(to)) return {};
  TidyTrees();
  cpShapeFilter qf = QueryFilter(filter);
  cpSpacePointQuery(
      space_, cpv(from.x, from.y), 0, qf,
      [](cpShape* s, cpVect, cpFloat dist, cpVect, void* d) {
        auto* c = static_cast<Ctx*>(d);
        PhysShape* shape = ShapeOf(s);
        if (dist < 0 && c->filter->ShouldCollide(shape->Filter()))
          c->inside.push_back({shape->Body()->shared_from_this(), shape, c->from, {}, 0});
      },
      &ctx);
  cpSpaceSegmentQuery(
      space_, cpv(from.x, from.y), cpv(to.x, to.y), 0, qf,
      [](cpShape* s, cpVect p, cpVect n, cpFloat alpha, void* d) {
        auto* c = static_cast<Ctx*>(d);
        PhysShape* shape = ShapeOf(s);
        if (!c->filter->ShouldCollide(shape->Filter())) return;
        for (auto& h : c->inside)
          if (h.shape == shape) return;
        c->hits.push_back({shape->Body()->shared_from_this(), shape, {p.x, p.y}, {n.x, n.y}, alpha * c->length});
      },
      &ctx);
  auto by_serial = [](const RayHit& a, const RayHit& b) { return a.shape->Serial() < b.shape->Serial(); };
  std::sort(ctx.inside.begin(), ctx.inside.end(), by_serial);
  std::sort(ctx.hits.begin(), ctx.hits.end(), [&](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : by_serial(a, b);
  });
  ctx.inside.insert(ctx.inside.end(), ctx.hits.begin(), ctx.hits.end());
  return std::move(ctx.inside);
}

bool PhysSpace::RayCast(PhysVec from, PhysVec to, const InteractionFilter& filter, RayHit* hit) const {
  struct Ctx {
    const InteractionFilter* filter;
    RayHit best;
    bool found = false;
    PhysVec from;
    double length;
  } ctx{&filter, {}, false, from, std::hypot(to.x - from.x, to.y - from.y)};
  if (!FiniteVec(from) || !FiniteVec(to)) return false;
  TidyTrees();
  cpShapeFilter qf = QueryFilter(filter);
  cpSpacePointQuery(
      space_, cpv(from.x, from.y), 0, qf,
      [](cpShape* s, cpVect, cpFloat dist, cpVect, void* d) {
        auto* c = static_cast<Ctx*>(d);
        PhysShape* shape = ShapeOf(s);
        if (dist >= 0 || !c->filter->ShouldCollide(shape->Filter())) return;
        if (c->found && c->best.shape->Serial() < shape->Serial()) return;
        c->best = {nullptr, shape, c->from, {}, 0};
        c->found = true;
      },
      &ctx);
  if (!ctx.found) {
    cpSpaceSegmentQuery(
        space_, cpv(from.x, from.y), cpv(to.x, to.y), 0, qf,
        [](cpShape* s, cpVect p, cpVect n, cpFloat alpha, void* d) {
          auto* c = static_cast<Ctx*>(d);
          PhysShape* shape = ShapeOf(s);
          if (!c->filter->ShouldCollide(shape->Filter())) return;
          double dist = alpha * c->length;
          if (c->found && (dist > c->best.distance ||
                           (dist == c->best.distance && c->best.shape->Serial() < shape->Serial())))
            return;
          c->best = {nullptr, shape, {p.x, p.y}, {n.x, n.y}, dist};
          c->found = true;
        },
        &ctx);
  }
  if (ctx.found && hit) {
    *hit = ctx.best;
    hit->body = ctx.best.shape->Body()->shared_from_this();
  }
  return ctx.found;
}

void PhysSpace::DebugDraw(std::vector<DebugLine>& out) const {
  std::vector<PhysVec> poly;
  for (auto& body : bodies_) {
    uint32_t base = body->Kind() == BodyKind::STATIC      ? 0xFF909090u
                    : body->Kind() == BodyKind::KINEMATIC ? 0xFF60A0FFu
                                                          : 0xFF40E040u;
    for (auto& s : body->Shapes()) {
      uint32_t col = s->Sensor() ? 0xFFFFD000u : s->Fluid() ? 0xFF3090FFu : base;
      WorldPolygon(*s, poly);
      if (s->Type() == ShapeType::CIRCLE && !poly.empty()) {
        // A spoke shows how the circle has turned.
        PhysVec c = body->LocalToWorld(s->Offset());
        double a = body->Angle();
        out.push_back({c, {c.x + s->Radius() * std::cos(a), c.y + s->Radius() * std::sin(a)}, col});
      }
      for (size_t i = 0; i < poly.size() && poly.size() > 1; ++i) out.push_back({poly[i], poly[(i + 1) % poly.size()], col});
    }
  }
  for (auto& j : joints_) {
    PhysVec a = j->BodyA()->LocalToWorld(j->AnchorA());
    PhysVec b = j->BodyB()->LocalToWorld(j->AnchorB());
    out.push_back({j->BodyA()->Position(), a, 0xFFFF4040u});
    out.push_back({j->BodyB()->Position(), b, 0xFFFF4040u});
    out.push_back({{a.x - 2, a.y}, {a.x + 2, a.y}, 0xFFFF4040u});
    out.push_back({{a.x, a.y - 2}, {a.x, a.y + 2}, 0xFFFF4040u});
  }
}
