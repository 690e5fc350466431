/*
 * Turns a seed text into a 32-bit state and steps that state once per number. The constructor
 * normalises the text to the wanted length first and derives the state from the result, so equal
 * normalised texts give equal sequences.
 */
#include "sys/Random.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "platform/text/NumText.h"
#include "sys/Timex.h"
#include "sys/Utf16.h"
#include "sys/Wath.h"

namespace {
std::u16string Ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

double Chance() {
  static std::mt19937_64 rng{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

// An xorshift step; zero maps to zero, so a zero state stays zero.
uint32_t Step(uint32_t s) {
  s ^= s << 21;
  s ^= s >> 3;
  s ^= s << 4;
  return s;
}
}  // namespace

Random::Random(const std::string& seed, int length) {
  std::u16string s = Normalise(Utf16::ToUtf16(seed), length);
  seed_ = Utf16::ToUtf8(s);
  state = StateOf(s);
}

double Random::Num() {
  state = Step(state);
  // The factor is 1 / 4294967295, so the largest state gives 1.
  return state * 2.3283064370807974e-10;
}

std::u16string Random::Normalise(std::u16string seed, int length) {
  if (seed.empty()) {
    double ms = Timex::MsSinceStart();
    seed = Ascii16(NumText::Of(std::trunc(ms * Chance())) + NumText::Of(ms + Chance()));
  }
  size_t dot = seed.find(u'.');
  if (dot != std::u16string::npos) seed.erase(dot, 1);
  const int start = int(seed.size());
  const size_t want = length > 0 ? size_t(length) : 0;
  while (seed.size() < want) {
    // The padding depends only on the lengths, never on chance: "abc" with length 16 starts from 3
    // + 16 + 3 = 22. Surplus digits are cut off below.
    int32_t n = int32_t(int64_t(seed.size()) + length + start);
    seed += Ascii16(NumText::Of(std::ceil(Wath::RandomBySeed(n) * 11)));
  }
  if (seed.size() > want) seed.resize(want);
  return seed;
}

uint32_t Random::StateOf(const std::u16string& seed) {
  std::string digits;
  // Codes are joined as decimal text: "ab" gives "9798", read as the number 9798.
  for (char16_t c : seed) digits += std::to_string(unsigned(c));
  if (digits.empty()) digits = "0";
  double v = std::strtod(digits.c_str(), nullptr);  // correctly rounded
  if (!std::isfinite(v)) v = 0;                     // only for seeds far longer than any caller's
  while (v >= 2147483647) v /= 2;
  // v is below 2^31 here, so the product stays under 2^63 and fits the 64-bit cast before the low
  // 32 bits are taken.
  double scaled = std::floor(v * 4294967295.0 + 0.5);
  uint32_t s = uint32_t(uint64_t(scaled) & 0xFFFFFFFFu);
  s = Step(s);
  double num = s * 2.3283064370807974e-10;
  return uint32_t(uint64_t(std::trunc(4294967295.0 * num)) & 0xFFFFFFFFu);
}
