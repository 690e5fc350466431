#pragma once
#include <memory>

class Fzx;
class OnS;
class PhysBody;

// Turns one map object's physics values into its body: the shape from the shape or compound library or
// the built-in box, circle and double circle; scale, rotation, filters and callback types, and for a
// solid object the material that makes the body weigh the object's mass. Places nothing and adds
// nothing to a space (Fzx does).
class OnsBodyBuilder {
 public:
  explicit OnsBodyBuilder(Fzx& fzx) : fzx_(fzx) {}

  // Fills f_body (and, for a compound unit, f_compaund) and returns the body; null for a solid object
  // whose shapes enclose no area, which would weigh an infinite density (logged).
  std::shared_ptr<PhysBody> BuildBody(OnS& o);

 private:
  Fzx& fzx_;
};
