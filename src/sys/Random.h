#pragma once
#include <cstdint>
#include <string>

// The seeded generator of the map generator: the same seed text gives the same numbers everywhere.
class Random {
 public:
  // seed: UTF-8 text, may be ""; length: the seed's length after normalisation, in UTF-16 code units.
  explicit Random(const std::string& seed = "", int length = 16);
  // The next double from 0 to 1 inclusive.
  double Num();
  // The normalised seed text.
  const std::string& Seed() const { return seed_; }
  uint32_t State() const { return state; }

  uint32_t state = 0;

  // Seed normalisation alone (the empty seed is replaced first by a clock-and-chance text).
  static std::u16string Normalise(std::u16string seed, int length);
  // The state that a normalised seed text gives.
  static uint32_t StateOf(const std::u16string& seed);

 private:
  std::string seed_;
};
