#pragma once
#include <string>

class Fzx;

// Reads the compound drawings ("textures/svg_shape/compounds/") into the compound library of the physics
// facade: "$" + file name -> dynamic bodies in document order (a polygon, or a circle centred on its
// body) pinned to the first by pivot joints, each at the point of the path that follows it.
class CompoundProtosIniter {
 public:
  static constexpr const char* FOLDER = "textures/svg_shape/compounds";

  // A new, empty library for the round's facade, filled from every compound drawing.
  CompoundProtosIniter();
  explicit CompoundProtosIniter(Fzx& fzx);
  void CreateCompound(const std::string& text, const std::string& name);

 private:
  Fzx& fzx_;
  void ReadAll();
};
