#pragma once
#include <string>
#include <vector>

#include "platform/physics/PhysVec.h"

class Fzx;

// Reads the shape drawings ("textures/svg_shape/basic/", subfolders included, any "svg" file) into the
// shape library of the physics facade: "#" + file name -> the drawing's polygons (cut into convex
// pieces), circles and rectangles, in the drawing's coordinates. Only the root's direct children count.
class CustomShapeIniter {
 public:
  static constexpr const char* FOLDER = "textures/svg_shape/basic";

  // Fills the library of the round's facade.
  CustomShapeIniter();
  explicit CustomShapeIniter(Fzx& fzx);
  // Reads one drawing into the entry "#" + name; a drawing that cannot be read is logged and skipped.
  void CreateShape(const std::string& text, const std::string& name);

  // What both drawing readers share: the text without namespace declarations, so that element names
  // match without prefixes; the points of a `points` text; a number of a drawing (NaN when none).
  static std::string StripNamespaces(const std::string& text);
  static std::vector<PhysVec> ReadPoints(const std::string& points);
  static double Number(const std::string& text);

 private:
  Fzx& fzx_;
  void ReadAll();
};
