#pragma once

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
