#pragma once
#include <cstdint>

// The random source of looks: what only the view shows (tile skins and decorations, effect clips, debris
// chips, the smoke of men and skeletons, car wheels, the helicopter's rotor sound, the weather sheet, a
// hit sound that only a unit or tile on screen makes, the death header's words and tilt, the PIN pad's
// shake, floating coin texts). It is not the round's source (RoundRandom): what only looks different
// never shifts the numbers that play draws, so a recorded round plays the same with or without a view.
class GuiRandom {
 public:
  // From 0 (inclusive) to 1 (exclusive).
  static double Num();
  // A whole number from lo to hi, both inclusive (lo when hi < lo).
  static int Int(int lo, int hi);
  static void Seed(uint64_t seed);  // tests

 private:
  static uint64_t Next();
  static uint64_t state_;
  static bool seeded_;
};
