#pragma once
#include <cstddef>
#include <vector>

#include "platform/physics/PhysVec.h"

// Cuts a simple polygon (no crossing edges, either winding) into convex pieces: ear clipping into
// triangles, Delaunay edge flips so that the triangles are not needlessly thin, then a Hertel-Mehlhorn
// merge that drops every diagonal whose two sides still form a convex piece. At most four times as many
// pieces as the fewest possible; the pieces cover the polygon exactly. Ear clipping costs up to the cube
// of the point count, so polygons of more than MAX_POINTS points give nothing.
class ConvexDecomposition {
 public:
  static constexpr size_t MAX_POINTS = 512;
  static std::vector<std::vector<PhysVec>> Decompose(const std::vector<PhysVec>& polygon);
  static std::vector<std::vector<PhysVec>> Triangulate(const std::vector<PhysVec>& polygon);
  static double SignedArea(const std::vector<PhysVec>& polygon);  // positive counter-clockwise (x right, y up)
  static bool IsConvex(const std::vector<PhysVec>& polygon);
};
