#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/InteractionFilter.h"
#include "platform/physics/InteractionListener.h"
#include "platform/physics/MovingShapeIndex.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysJoint.h"

// The physics layer over Chipmunk2D (docs/PHYSICS.md). A PhysSpace holds PhysBody handles (shared_ptr),
// each with convex PhysShapes carrying a PhysMaterial, an InteractionFilter (collision, sensor and fluid
// pairs) and sensor or fluid flags; bodies carry CbTypes that InteractionListeners select on. Chipmunk's
// callbacks only record; events reach listeners after the step. Fluids are worked out here from the
// submerged area. Nothing outside this folder sees a Chipmunk type.
struct cpSpace;
struct cpArbiter;
struct cpBody;
struct cpShape;

// A line of the developer's debug drawing, in world coordinates, colour 0xAARRGGBB.
struct DebugLine {
  PhysVec a, b;
  uint32_t colour = 0;
};

struct RayHit {
  std::shared_ptr<PhysBody> body;
  PhysShape* shape = nullptr;
  PhysVec point;
  PhysVec normal;         // zero for a shape that holds the start point
  double distance = 0;    // from the start, 0 for a shape that holds the start point
};

using BodyList = std::vector<std::shared_ptr<PhysBody>>;

// A world of bodies over one Chipmunk space. The space keeps the bodies and joints added to it alive.
// Interaction events are collected while a step runs and delivered, in the order they arose, right after
// it returns; listeners may then add, remove or drop bodies, step again, clear the space or destroy it.
// Removing a body (or a shape) outside a step ends its interactions and delivers those END events at once
// (after the current event, when called from a listener). Clear and destruction raise no events.
class PhysSpace {
 public:
  PhysSpace();
  ~PhysSpace();
  PhysSpace(const PhysSpace&) = delete;
  PhysSpace& operator=(const PhysSpace&) = delete;

  PhysVec Gravity() const;
  void SetGravity(PhysVec g);
  // Relative sliding speed (pixels a second) below which a contact uses the static frictions.
  double StickingSpeed() const { return sticking_speed_; }
  void SetStickingSpeed(double s) { sticking_speed_ = s; }
  void Step(double dt);
  uint64_t Steps() const { return stamp_; }

  void AddBody(const std::shared_ptr<PhysBody>& body);  // leaves its former space first
  // Many bodies at once (a room's tiles), in an order that keeps Chipmunk's bounding-box trees shallow:
  // rows of bodies added one after the other make them lopsided, and every insertion then walks far.
  void AddBodies(const BodyList& bodies);
  void RemoveBody(PhysBody* body);
  const BodyList& Bodies() const { return bodies_; }
  // The space's own static body, for joints pinned to the world.
  const std::shared_ptr<PhysBody>& World() const { return world_; }
  // Both bodies must be in this space and one of them dynamic; returns false otherwise.
  bool AddJoint(const std::shared_ptr<PhysJoint>& joint);
  void RemoveJoint(PhysJoint* joint);
  const std::vector<std::shared_ptr<PhysJoint>>& Joints() const { return joints_; }

  // Listeners see interactions that begin after they are added.
  int AddListener(InteractionListener listener);
  void RemoveListener(int id);
  // Takes every body, joint and listener out (the world body stays).
  void Clear();

  // Queries test the collision pair of the filter against each shape (sensors and fluids included).
  BodyList BodiesUnderPoint(PhysVec p, const InteractionFilter& filter) const;
  BodyList BodiesInCircle(PhysVec centre, double radius, const InteractionFilter& filter) const;
  // Bodies whose shapes really overlap the box; with `containment`, only bodies wholly inside it.
  BodyList BodiesInBox(const PhysRect& box, const InteractionFilter& filter, bool containment = false) const;
  // How many bodies BodiesInBox would give, found without walking Chipmunk's tree of moving shapes.
  size_t CountBodiesInBox(const PhysRect& box, const InteractionFilter& filter) const;
  // The nearest hit of a ray from `from` to `to`; a shape holding the start point is hit at distance 0.
  bool RayCast(PhysVec from, PhysVec to, const InteractionFilter& filter, RayHit* hit) const;
  // Every shape the ray meets, nearest first, shapes that hold the start point before all others.
  std::vector<RayHit> RayCastAll(PhysVec from, PhysVec to, const InteractionFilter& filter) const;

  void DebugDraw(std::vector<DebugLine>& out) const;

 private:
  friend class PhysBody;
  friend class PhysShape;
  struct Pair;
  struct Record;
  struct ListenerEntry;
  struct PairKey {
    uint64_t a, b;
    int kind;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b) ^ static_cast<size_t>(k.kind);
    }
  };

  static unsigned char Begin(cpArbiter* arb, cpSpace* space, void* data);
  static unsigned char PreSolve(cpArbiter* arb, cpSpace* space, void* data);
  static void Separate(cpArbiter* arb, cpSpace* space, void* data);
  bool Wanted(InteractionKind kind, const PhysBody* a, const PhysBody* b, InteractionPhase phase) const;
  void Float(PhysShape* fluid, PhysShape* other, double dt);
  void TidyTrees() const;
  cpShape* QueryBox(const PhysRect& box, const InteractionFilter& filter) const;
  void Deliver();
  void SortEnds(size_t from);
  void RemoveAll();
  void ShapeAdded(PhysShape* s);
  void ShapeRemoving(PhysShape* s);
  // A shape's material, sensor or fluid flag changed: its touching pairs work out their steps again.
  void ShapeChanged(PhysShape* s);
  // The word a touching shape pair keeps in its Chipmunk arbiter: what its steps need.
  uintptr_t Needs(const PhysShape* a, const PhysShape* b, uintptr_t keep);
  Pair* PairOf(cpArbiter* arb, uintptr_t word);

  cpSpace* space_;
  mutable cpBody* query_body_ = nullptr;
  mutable cpShape* query_box_ = nullptr;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<PhysBody> world_;
  BodyList bodies_;
  std::vector<std::shared_ptr<PhysJoint>> joints_;
  std::vector<std::shared_ptr<ListenerEntry>> listeners_;
  int next_listener_ = 1;
  std::unordered_map<PairKey, std::unique_ptr<Pair>, PairHash> pairs_;
  std::vector<Record> queue_;
  // Static coefficients of the pairs that test their sliding speed, by the index their word holds.
  std::vector<double> sticks_;
  std::unordered_map<double, uintptr_t> stick_index_;
  double sticking_speed_ = 2.0;
  uint64_t stamp_ = 0;
  // Shapes added since Chipmunk's static and moving trees were last rebuilt.
  mutable int static_added_ = 0, moving_added_ = 0;
  // Told of every shape that comes, goes or moves.
  mutable MovingShapeIndex moving_index_;
  bool stepping_ = false, delivering_ = false, silent_ = false;
};
