#pragma once

// The plane both drawing passes share: points, rectangles, affine matrices and blend modes (the display
// tree places objects with them, the CPU canvas draws with them).
enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN, ALPHA, ERASE };

struct Point2 {
  double x = 0, y = 0;
};

struct Rect2 {
  double x = 0, y = 0, width = 0, height = 0;
  bool Contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// 2D affine matrix [a c tx; b d ty].
struct Matrix2 {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point2 Apply(Point2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix2 Then(const Matrix2& o) const;  // this, then o
  Matrix2 Inverted() const;
};
