#pragma once
#include <string>

// Material numbers of map objects. The values below stand only until the sound reader renumbers them to
// the order of the material sound sets at start-up, before any round, editor or catalogue reads them.
class Materials {
 public:
  static int STEEL;
  static int WOOD;
  static int MEAT;
  static int DIRT;
  static int STONE;

  // The variable named by an upper-cased word ("STEEL"), nullptr when there is none.
  static int* Named(const std::string& upper);
  // The number of a material word in any case; -1 when it names no material.
  static int Find(const std::string& word);
  // Back to the values at load (the sound manager that renumbered them goes).
  static void LoadValues();
};
