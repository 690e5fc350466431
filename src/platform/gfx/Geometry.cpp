/*
 * Composes affine matrices and inverts them, giving an all-zero matrix when the determinant is
 * zero or not finite.
 */
#include "platform/gfx/Geometry.h"

#include <cmath>

Matrix2 Matrix2::Then(const Matrix2& o) const {
  Matrix2 r;
  r.a = o.a * a + o.c * b;
  r.b = o.b * a + o.d * b;
  r.c = o.a * c + o.c * d;
  r.d = o.b * c + o.d * d;
  r.tx = o.a * tx + o.c * ty + o.tx;
  r.ty = o.b * tx + o.d * ty + o.ty;
  return r;
}

Matrix2 Matrix2::Inverted() const {
  double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return Matrix2{0, 0, 0, 0, 0, 0};
  Matrix2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Uses the inverted linear part computed just above: scale 2 with tx 10 gives a = 0.5 and tx =
  // -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}
