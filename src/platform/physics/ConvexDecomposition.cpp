#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {
using Poly = std::vector<PhysVec>;
using Idx = std::vector<int>;

double Cross(PhysVec o, PhysVec a, PhysVec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Without repeated points and straight-through vertices, counter-clockwise.
Poly Clean(const Poly& in) {
  Poly p;
  for (PhysVec v : in)
    if (std::isfinite(v.x) && std::isfinite(v.y) && (p.empty() || !(p.back() == v))) p.push_back(v);
  while (p.size() > 1 && p.front() == p.back()) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      PhysVec a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      double scale = std::max({std::fabs(a.x - b.x) + std::fabs(a.y - b.y), std::fabs(c.x - b.x) + std::fabs(c.y - b.y), 1e-12});
      double turn = Cross(a, b, c);
      // Collinear and going on the same way: b is redundant. A spike (going back) is dropped too.
      if (std::fabs(turn) <= 1e-12 * scale * scale || b == a || b == c) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        --i;
      }
    }
  }
  if (p.size() < 3) return {};
  if (ConvexDecomposition::SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

bool InTriangle(PhysVec p, PhysVec a, PhysVec b, PhysVec c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<Idx> EarClip(const Poly& p) {
  std::vector<Idx> tris;
  Idx left(p.size());
  for (size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
  size_t guard = p.size() * p.size() + 8;
  while (left.size() > 3 && guard-- > 0) {
    size_t n = left.size();
    bool cut = false;
    for (size_t i = 0; i < n && !cut; ++i) {
      int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (Cross(p[a], p[b], p[c]) <= 0) continue;  // reflex or flat: not an ear
      bool empty = true;
      for (int k : left) {
        if (k == a || k == b || k == c) continue;
        if (p[k] == p[a] || p[k] == p[b] || p[k] == p[c]) continue;
        if (InTriangle(p[k], p[a], p[b], p[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      tris.push_back({a, b, c});
      left.erase(left.begin() + static_cast<long>(i));
      cut = true;
    }
    if (!cut) {
      // Not a simple polygon after all (or rounding): cut the most convex corner so that the loop ends.
      size_t best = 0;
      double best_turn = -INFINITY;
      for (size_t i = 0; i < n; ++i) {
        double t = Cross(p[left[(i + n - 1) % n]], p[left[i]], p[left[(i + 1) % n]]);
        if (t > best_turn) best_turn = t, best = i;
      }
      if (best_turn > 0) tris.push_back({left[(best + n - 1) % n], left[best], left[(best + 1) % n]});
      left.erase(left.begin() + static_cast<long>(best));
    }
  }
  if (left.size() == 3 && Cross(p[left[0]], p[left[1]], p[left[2]]) > 0) tris.push_back(left);
  return tris;
}

uint64_t Key(int u, int v) { return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v); }

bool InCircle(PhysVec a, PhysVec b, PhysVec c, PhysVec d) {
  double ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
  double det = (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
               (cx * cx + cy * cy) * (ax * by - bx * ay);
  return det > 1e-9;
}

// Lawson flips: every inner edge whose far vertex lies in the circumcircle of the triangle on its other
// side is swapped for the quad's other diagonal, until none is left (or a bound on the work, for rounding).
void DelaunayFlips(const Poly& p, std::vector<Idx>& tris) {
  std::unordered_map<uint64_t, int> owner;  // directed edge -> triangle
  std::vector<std::pair<int, int>> stack;
  for (size_t t = 0; t < tris.size(); ++t)
    for (int e = 0; e < 3; ++e) {
      int u = tris[t][e], v = tris[t][(e + 1) % 3];
      owner[Key(u, v)] = static_cast<int>(t);
      stack.push_back({u, v});
    }
  auto third = [&](int t, int u, int v) {
    for (int k : tris[t])
      if (k != u && k != v) return k;
    return -1;
  };
  size_t budget = 64 * tris.size() * tris.size() + 64;
  while (!stack.empty() && budget-- > 0) {
    auto [u, v] = stack.back();
    stack.pop_back();
    auto a = owner.find(Key(u, v)), b = owner.find(Key(v, u));
    if (a == owner.end() || b == owner.end()) continue;
    int t = a->second, s = b->second;
    int w = third(t, u, v), x = third(s, v, u);
    if (w < 0 || x < 0) continue;
    // Flip u-v to w-x only when both new triangles turn the right way (the quad is convex).
    if (!InCircle(p[u], p[v], p[w], p[x]) || Cross(p[w], p[u], p[x]) <= 0 || Cross(p[x], p[v], p[w]) <= 0) continue;
    for (int k = 0; k < 3; ++k) {
      owner.erase(Key(tris[t][k], tris[t][(k + 1) % 3]));
      owner.erase(Key(tris[s][k], tris[s][(k + 1) % 3]));
    }
    tris[t] = {w, u, x};
    tris[s] = {x, v, w};
    for (int k = 0; k < 3; ++k) {
      owner[Key(tris[t][k], tris[t][(k + 1) % 3])] = t;
      owner[Key(tris[s][k], tris[s][(k + 1) % 3])] = s;
    }
    stack.insert(stack.end(), {{w, u}, {u, x}, {x, v}, {v, w}});
  }
}

// Convex and turning one way: no corner turns back, and a straight corner must go on forwards (a polygon
// that is not simple could otherwise fold back along itself).
bool ConvexIdx(const Poly& p, const Idx& poly) {
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    PhysVec a = p[poly[(i + n - 1) % n]], b = p[poly[i]], c = p[poly[(i + 1) % n]];
    double turn = Cross(a, b, c);
    if (turn < -1e-9) return false;
    if (turn <= 1e-9 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) <= 0) return false;
  }
  return true;
}

// Hertel-Mehlhorn: each diagonal once, dropped when the two pieces beside it make a convex piece.
void HertelMehlhorn(const Poly& p, std::vector<Idx>& pieces) {
  std::unordered_map<uint64_t, int> owner;
  std::vector<std::pair<int, int>> diagonals;
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t e = 0; e < pieces[i].size(); ++e) owner[Key(pieces[i][e], pieces[i][(e + 1) % pieces[i].size()])] = static_cast<int>(i);
  for (auto& [key, piece] : owner) {
    int u = static_cast<int>(key >> 32), v = static_cast<int>(key & 0xFFFFFFFFu);
    if (u < v && owner.count(Key(v, u))) diagonals.push_back({u, v});
  }
  std::sort(diagonals.begin(), diagonals.end());  // a fixed order, whatever the hash does
  for (auto [u, v] : diagonals) {
    auto a = owner.find(Key(u, v)), b = owner.find(Key(v, u));
    if (a == owner.end() || b == owner.end() || a->second == b->second) continue;
    int pa = a->second, pb = b->second;
    const Idx& A = pieces[pa];
    const Idx& B = pieces[pb];
    size_t ea = std::find(A.begin(), A.end(), u) - A.begin();
    size_t eb = std::find(B.begin(), B.end(), v) - B.begin();
    // Piece a from v round to u, then piece b from u round to v, leaving out the shared edge.
    Idx m;
    for (size_t k = 0; k < A.size(); ++k) m.push_back(A[(ea + 1 + k) % A.size()]);
    for (size_t k = 1; k + 1 < B.size(); ++k) m.push_back(B[(eb + 1 + k) % B.size()]);
    if (!ConvexIdx(p, m)) continue;
    owner.erase(Key(u, v));
    owner.erase(Key(v, u));
    for (size_t k = 0; k < m.size(); ++k) owner[Key(m[k], m[(k + 1) % m.size()])] = pa;
    pieces[pa] = std::move(m);
    pieces[pb].clear();
  }
  std::erase_if(pieces, [](const Idx& piece) { return piece.empty(); });
}

std::vector<Poly> ToPolys(const Poly& p, const std::vector<Idx>& pieces) {
  std::vector<Poly> out;
  for (auto& piece : pieces) {
    Poly q;
    for (int i : piece) q.push_back(p[i]);
    out.push_back(std::move(q));
  }
  return out;
}
}  // namespace

double ConvexDecomposition::SignedArea(const std::vector<PhysVec>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    PhysVec p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

bool ConvexDecomposition::IsConvex(const std::vector<PhysVec>& poly) {
  Poly p = Clean(poly);
  if (p.empty()) return false;
  Idx all(p.size());
  for (size_t i = 0; i < p.size(); ++i) all[i] = static_cast<int>(i);
  return ConvexIdx(p, all);
}

std::vector<std::vector<PhysVec>> ConvexDecomposition::Triangulate(const std::vector<PhysVec>& polygon) {
  if (polygon.size() > MAX_POINTS) return {};
  Poly p = Clean(polygon);
  if (p.empty()) return {};
  std::vector<Idx> tris = EarClip(p);
  DelaunayFlips(p, tris);
  return ToPolys(p, tris);
}

std::vector<std::vector<PhysVec>> ConvexDecomposition::Decompose(const std::vector<PhysVec>& polygon) {
  if (polygon.size() > MAX_POINTS) return {};
  Poly p = Clean(polygon);
  if (p.empty()) return {};
  Idx all(p.size());
  for (size_t i = 0; i < p.size(); ++i) all[i] = static_cast<int>(i);
  if (ConvexIdx(p, all)) return {p};
  std::vector<Idx> pieces = EarClip(p);
  DelaunayFlips(p, pieces);
  HertelMehlhorn(p, pieces);
  return ToPolys(p, pieces);
}
