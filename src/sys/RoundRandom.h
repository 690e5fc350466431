#pragma once
#include <cstdint>

// The one random source of play: every chance of a round (skins, faces, wear, free guns, coin lifts,
// effects, brains, drops...) draws from here, so a test that seeds it gets the same round twice.
// Seeded from the device's entropy at start-up; the numbers do not depend on the standard library.
class RoundRandom {
 public:
  // A double from 0 (inclusive) to 1 (exclusive): what the game's "random" means everywhere.
  static double Num();
  // A whole number from lo to hi, both inclusive (lo when hi < lo).
  static int Int(int lo, int hi);
  // Restarts the sequence; the same seed gives the same numbers.
  static void Seed(uint64_t seed);
  // Back to an unpredictable sequence (what a normal run uses).
  static void Reseed();
  static uint64_t Draws() { return draws_; }  // numbers drawn since the last seeding

 private:
  static uint64_t Next();
  static uint64_t s_[4];
  static uint64_t draws_;
  static bool seeded_;
};
