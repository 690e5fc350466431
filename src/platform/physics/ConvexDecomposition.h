#pragma once
#include <vector>

#include "platform/physics/PhysVec.h"

// Cuts a simple polygon (no crossing edges, either winding) into convex pieces: ear clipping into
// triangles, Delaunay edge flips so that the triangles are not needlessly thin, then a Hertel-Mehlhorn
// merge that drops every diagonal whose two sides still form a convex piece. At most four times as many
// pieces as the fewest possible; the pieces cover the polygon exactly.
class ConvexDecomposition {
 public:
  static std::vector<std::vector<PhysVec>> Decompose(const std::vector<PhysVec>& polygon);
  static std::vector<std::vector<PhysVec>> Triangulate(const std::vector<PhysVec>& polygon);
  static double SignedArea(const std::vector<PhysVec>& polygon);  // positive counter-clockwise (x right, y up)
  static bool IsConvex(const std::vector<PhysVec>& polygon);
};
