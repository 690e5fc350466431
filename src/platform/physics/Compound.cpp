/*
 * Copies, adds, removes or moves a group of bodies and joints as one unit, sharing ownership of
 * them through pointers.
 */
#include "platform/physics/Compound.h"

#include <unordered_map>

#include "platform/physics/PhysSpace.h"

Compound Compound::Copy() const {
  Compound c;
  std::unordered_map<const PhysBody*, std::shared_ptr<PhysBody>> map;
  for (auto& b : bodies) {
    auto nb = b->Copy();
    map[b.get()] = nb;
    c.bodies.push_back(nb);
  }
  // Maps an original body to its copy; a body outside this compound is kept, so the copied joint
  // attaches to the same one.
  auto pick = [&](const std::shared_ptr<PhysBody>& b) {
    auto it = map.find(b.get());
    return it == map.end() ? b : it->second;
  };
  for (auto& j : joints)
    if (auto nj = j->CopyFor(pick(j->BodyA()), pick(j->BodyB()))) c.joints.push_back(nj);
  return c;
}

void Compound::AddTo(PhysSpace& space) const {
  for (auto& b : bodies) space.AddBody(b);
  for (auto& j : joints) space.AddJoint(j);
}

void Compound::RemoveFrom(PhysSpace& space) const {
  // Joints go before the bodies they connect, the reverse of AddTo.
  for (auto& j : joints) space.RemoveJoint(j.get());
  for (auto& b : bodies) space.RemoveBody(b.get());
}

void Compound::Translate(PhysVec d) const {
  for (auto& b : bodies) b->SetPosition(b->Position() + d);
}
