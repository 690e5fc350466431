#pragma once
#include <cmath>

// Plain vectors and boxes of the physics layer, in field pixels (y grows downward).
struct PhysVec {
  double x = 0, y = 0;
  PhysVec operator+(PhysVec o) const { return {x + o.x, y + o.y}; }
  PhysVec operator-(PhysVec o) const { return {x - o.x, y - o.y}; }
  PhysVec operator*(double k) const { return {x * k, y * k}; }
  bool operator==(const PhysVec&) const = default;
};

struct PhysRect {
  double x = 0, y = 0, width = 0, height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

// Bounds of what the layer hands to Chipmunk. As Debian builds it, Chipmunk stops the whole program on a
// value that is not a number and on one that overflows inside a step (a mass from a huge shape, a velocity
// that a push or a bounce grows past what a position can take). Values from maps and scripts may be
// anything: one beyond its bound is refused as a value that is not a number is.
struct PhysLimits {
  static constexpr double SIZE = 1e9;       // shape geometry in body coordinates: radius, offset, vertex
  static constexpr double VALUE = 1e15;     // positions, angles, velocities, gravity, forces, impulses, anchors
  static constexpr double MATERIAL = 1e12;  // density, elasticity, friction, fluid density and viscosity
  static constexpr double STEP = 10;        // the longest step, in seconds
  static bool Within(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
  static bool Within(PhysVec v, double limit) { return Within(v.x, limit) && Within(v.y, limit); }
};
