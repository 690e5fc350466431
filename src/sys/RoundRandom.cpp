/*
 * Produces random numbers from four words of shared state. Seed fills them and zeroes the draw
 * count, and Num and Int each take one Next, which seeds from the device first if nothing has.
 */
#include "sys/RoundRandom.h"

#include <random>

uint64_t RoundRandom::s_[4] = {0, 0, 0, 0};
uint64_t RoundRandom::draws_ = 0;
bool RoundRandom::seeded_ = false;

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RoundRandom::Seed(uint64_t seed) {
  // SplitMix advances seed through its reference, so the words differ and even seed 0 avoids the
  // all-zero state, which would yield only zeros.
  for (uint64_t& s : s_) s = SplitMix(seed);
  draws_ = 0;
  seeded_ = true;
}

void RoundRandom::Reseed() {
  std::random_device rd;
  Seed((uint64_t(rd()) << 32) ^ rd());
}

// xoshiro256**: small, fast and the same on every platform.
uint64_t RoundRandom::Next() {
  if (!seeded_) Reseed();
  ++draws_;
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double RoundRandom::Num() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

int RoundRandom::Int(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened to 64 bits because the full int range spans 4294967296. Int(3, 5) has span 3, so a
  // draw of 7 gives 3 + 1 = 4.
  uint64_t span = uint64_t(int64_t(hi) - lo) + 1;
  return int(int64_t(lo) + int64_t(Next() % span));
}
