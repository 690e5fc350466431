// Polygons from shape drawings go through convex decomposition and become bodies: any point list must
// give convex pieces (or none) and bodies that a space can step and query.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/PhysSpace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<PhysVec> poly;
  for (size_t i = 0; i + 4 <= size; i += 4) {
    int16_t x = static_cast<int16_t>(data[i] | data[i + 1] << 8);
    int16_t y = static_cast<int16_t>(data[i + 2] | data[i + 3] << 8);
    poly.push_back({x / 8.0, y / 8.0});
  }
  auto pieces = ConvexDecomposition::Decompose(poly);
  if (pieces.empty()) return 0;
  for (auto& piece : pieces)
    if (piece.size() < 3 || !ConvexDecomposition::IsConvex(piece)) abort();
  PhysSpace space;
  space.SetGravity({0, 588});
  auto body = PhysBody::Make(BodyKind::DYNAMIC);
  for (auto& piece : pieces) body->AddPolygon(piece);
  body->AlignToCentreOfMass();
  body->ScaleShapes(-1, 1);
  auto ground = PhysBody::Make(BodyKind::STATIC);
  for (auto& piece : pieces) ground->AddPolygon(piece);
  ground->SetPosition({0, 40});
  space.AddBody(ground);
  space.AddBody(body);
  for (int i = 0; i < 5; ++i) space.Step(1.0 / 60);
  PhysRect b = body->Bounds();
  space.BodiesInBox(b, InteractionFilter());
  space.RayCastAll({b.x - 1, b.y - 1}, {b.Right() + 1, b.Bottom() + 1}, InteractionFilter());
  return 0;
}
