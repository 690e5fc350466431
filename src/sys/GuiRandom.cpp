/*
 * Steps one shared 64-bit state per draw, seeding it from the clock on first use unless Seed came
 * earlier.
 */
#include "sys/GuiRandom.h"

#include <chrono>
#include <cmath>

uint64_t GuiRandom::state_ = 0;
bool GuiRandom::seeded_ = false;

void GuiRandom::Seed(uint64_t seed) {
  state_ = seed;
  seeded_ = true;
}

// splitmix64: small, fast and good enough for looks.
uint64_t GuiRandom::Next() {
  if (!seeded_) Seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, so the result stays below 1.
double GuiRandom::Num() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

int GuiRandom::Int(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + int(std::floor(Num() * (double(hi) - lo + 1)));
}
