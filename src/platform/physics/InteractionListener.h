#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/CbType.h"
#include "platform/physics/PhysVec.h"

class PhysBody;

enum class InteractionKind { COLLISION, SENSOR, FLUID };
enum class InteractionPhase { BEGIN, ONGOING, END };

struct ContactPoint {
  PhysVec point;       // world position
  double depth = 0;    // penetration depth, positive while the shapes overlap
};

// One interaction of two bodies, delivered after the step that raised it. `first` carries the listener's
// first callback type and `second` its second. Contacts are filled in the ONGOING phase: every contact
// point of every shape pair of the two bodies in that step.
struct InteractionEvent {
  InteractionPhase phase = InteractionPhase::BEGIN;
  InteractionKind kind = InteractionKind::COLLISION;
  std::shared_ptr<PhysBody> first, second;
  PhysVec normal;  // from first towards second, for collisions
  std::vector<ContactPoint> contacts;
};

// Listens to one phase of one kind of interaction between bodies carrying `first` and bodies carrying
// `second`. BEGIN comes once when two bodies start to interact (through any of their shape pairs), END
// once when the last shape pair stops, ONGOING once per step in which they interact (after BEGIN in the
// step where it begins). Removing a body from a space ends its interactions.
struct InteractionListener {
  InteractionPhase phase = InteractionPhase::BEGIN;
  InteractionKind kind = InteractionKind::COLLISION;
  CbType first, second;
  std::function<void(const InteractionEvent&)> handler;
};
