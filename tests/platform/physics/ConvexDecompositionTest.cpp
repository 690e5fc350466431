/*
 * Splits polygons into convex pieces and judges the result by geometry, not by expected
 * coordinates. Concave shapes are checked for piece count, convexity, positive winding, total area
 * and coverage at random points. The triangulation has its own test, which applies the
 * circumcircle rule across shared edges. Degenerate input must give an empty result, while
 * outlines that cross themselves need only give convex pieces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/ConvexDecomposition.h"

namespace {
using Poly = std::vector<PhysVec>;

// Even-odd rule: a ray from p towards +x flips the result at each edge it crosses. j trails i and
// starts at the last vertex, so the closing edge counts too. The half-open y test counts a vertex
// shared by two edges once, and it skips horizontal edges before the division by their zero
// height.
bool InsidePolygon(PhysVec p, const Poly& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  }
  return in;
}

// Alternates outer and inner radius at steps of pi / points: Star(5, 20, 8) has ten vertices 36
// degrees apart, the first at (20, 0).
Poly Star(int points, double r1, double r2) {
  Poly p;
  for (int i = 0; i < points * 2; ++i) {
    double a = i * M_PI / points, r = i % 2 ? r2 : r1;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}
}  // namespace

TEST(ConvexDecomposition, ConcaveFixturesBecomeConvexPiecesThatCoverThemExactly) {
  struct Case {
    const char* name;
    Poly poly;
    // An upper bound, so a better split still passes. The comb needs its base and three teeth, 4
    // pieces; the star can be cut into a pentagon and five tips, 6.
    size_t max_pieces;
  } cases[] = {
      {"L", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}, 2},
      {"L clockwise", {{0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}, {0, 0}}, 2},
      {"U", {{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}}, 3},
      {"star", Star(5, 20, 8), 6},
      {"comb", {{0, 0}, {40, 0}, {40, 30}, {35, 30}, {35, 10}, {25, 10}, {25, 30}, {15, 30}, {15, 10}, {5, 10},
                {5, 30}, {0, 30}}, 4},
      {"with repeats and straight runs",
       {{0, 0}, {0, 0}, {15, 0}, {30, 0}, {30, 10}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 15}, {0, 0}}, 2},
      {"square", {{0, 0}, {16, 0}, {16, 16}, {0, 16}}, 1},
  };
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    auto pieces = ConvexDecomposition::Decompose(c.poly);
    ASSERT_FALSE(pieces.empty()) << c.name;
    EXPECT_LE(pieces.size(), c.max_pieces) << c.name;
    double area = 0;
    for (auto& piece : pieces) {
      EXPECT_TRUE(ConvexDecomposition::IsConvex(piece)) << c.name;
      EXPECT_GT(ConvexDecomposition::SignedArea(piece), 0) << c.name;
      area += ConvexDecomposition::SignedArea(piece);
    }
    // Reversing the vertex order flips the sign of the area, but pieces are always positive, hence
    // fabs: both L shapes enclose 500.
    EXPECT_NEAR(area, std::fabs(ConvexDecomposition::SignedArea(c.poly)), 1e-9) << c.name;
    // Every point of the polygon lies in exactly one piece, every point outside in none.
    std::uniform_real_distribution<double> d(-25, 45);
    // Equal area alone could hide an overlap that makes up for a gap. The samples reach beyond
    // every shape, so points outside are tested as well.
    for (int k = 0; k < 400; ++k) {
      PhysVec p{d(rng) + 1e-7, d(rng) + 3e-7};
      int in = 0;
      for (auto& piece : pieces) in += InsidePolygon(p, piece);
      EXPECT_EQ(in, InsidePolygon(p, c.poly) ? 1 : 0) << c.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST(ConvexDecomposition, DegenerateInputGivesNothing) {
  EXPECT_TRUE(ConvexDecomposition::Decompose({}).empty());
  EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {5, 5}}).empty());
  EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {5, 5}, {10, 10}}).empty());  // a line
  EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {NAN, 1}, {1, 1}}).empty());
}

TEST(ConvexDecomposition, TrianglesAreDelaunayFlippedAwayFromSlivers) {
  // A long thin concave shape: ear clipping alone fans thin triangles from one corner.
  Poly p{{0, 0}, {100, 0}, {100, 10}, {60, 10}, {50, 4}, {40, 10}, {0, 10}};
  auto tris = ConvexDecomposition::Triangulate(p);
  // A simple polygon with n corners splits into n - 2 triangles, here 7 - 2 = 5.
  ASSERT_EQ(tris.size(), p.size() - 2);
  double area = 0;
  for (auto& t : tris) area += ConvexDecomposition::SignedArea(t);
  EXPECT_NEAR(area, ConvexDecomposition::SignedArea(p), 1e-9);
  // Across every shared edge, the far vertex of one triangle lies outside the other's circumcircle.
  auto has = [](const Poly& t, PhysVec v) { return v == t[0] || v == t[1] || v == t[2]; };
  int shared_edges = 0;
  for (auto& t : tris) {
    for (auto& u : tris) {
      int common = 0;
      PhysVec far{};
      for (PhysVec v : u) {
        // Exact comparison works because triangles keep the input vertices unchanged. When two
        // vertices are common, far is the one left over.
        if (has(t, v)) ++common;
        else far = v;
      }
      if (&t == &u || common != 2) continue;
      ++shared_edges;
      double ax = t[0].x - far.x, ay = t[0].y - far.y, bx = t[1].x - far.x, by = t[1].y - far.y;
      double cx = t[2].x - far.x, cy = t[2].y - far.y;
      // In-circle determinant with far as origin: for a triangle of positive area it is above 0
      // when far lies inside the circumcircle and 0 on it. For (0,0), (1,0), (0,1), the point
      // (0.5,0.5) gives 0.5 and (1,1) gives 0.
      double det = (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
                   (cx * cx + cy * cy) * (ax * by - bx * ay);
      EXPECT_LE(det, 1e-6);
    }
  }
  // Five triangles without inner vertices join along four edges, and the double loop meets each
  // edge from both sides: 2 x 4 = 8.
  EXPECT_EQ(shared_edges, 2 * static_cast<int>(tris.size() - 1));
}

TEST(ConvexDecomposition, PolygonsThatCrossOrFoldStillGiveConvexPieces) {
  // Not simple: it passes through (0, 0) four times and folds back along the y axis.
  Poly p{{0, 0}, {0, -4096}, {-217.75, 63.875}, {0, 0}, {0, -32}, {-1040.125, -16.125}, {0, 0},
         {0, -22.5}, {3437.375, 3437.375}};
  auto pieces = ConvexDecomposition::Decompose(p);
  EXPECT_FALSE(pieces.empty());
  // Area and coverage are not compared here, since a self-crossing outline has no single inside to
  // compare with.
  for (auto& piece : pieces) EXPECT_TRUE(ConvexDecomposition::IsConvex(piece));
  Poly big(ConvexDecomposition::MAX_POINTS + 1, PhysVec{1, 1});
  EXPECT_TRUE(ConvexDecomposition::Decompose(big).empty());
}
