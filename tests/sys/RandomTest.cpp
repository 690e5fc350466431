/*
 * Checks that the seeded generator repeats exactly. A seed text is normalised to sixteen
 * characters, that text gives the 32-bit state, and each Num() steps the state and scales it to a
 * fraction. The doubles are compared for equality, so even a change in rounding fails.
 */
#include "sys/Random.h"

#include <gtest/gtest.h>

#include "sys/Utf16.h"

namespace {

// Overwriting the state leaves the seed out of the test. Num steps first and then scales the new
// state: 0x02640011 gives about 0.0093.
TEST(Random, ShiftsFromStateOne) {
  Random r("1");
  r.state = 1;
  const uint32_t want[] = {0x02640011u, 0x04848123u, 0x6B790177u};
  for (uint32_t w : want) {
    double n = r.Num();
    EXPECT_EQ(r.state, w);
    EXPECT_EQ(n, w * 2.3283064370807974e-10);
  }
}

// Golden states and outputs, from an independent implementation of the normalisation and state steps.
TEST(Random, SeedsGiveTheirNormalisedTextFirstStateAndNumbers) {
  struct Seed {
    const char* seed;
    const char* normalised;
    uint32_t state;
    double nums[3];
  };
  // The first dot is dropped, short texts are padded with digits and long ones are cut at sixteen.
  // "3.14.15" becomes "314.15" plus ten digits, the same ten that follow the six letters of the
  // Russian seed.
  const Seed seeds[] = {
      {"12.34", "1234555566567777", 0xd13e4200u, {0.6972836406662324, 0.1592056174201904, 0.310086487166138}},
      {"A7", "A754445555665677", 0x054f5180u, {0.052932780248330154, 0.5906779036369821, 0.7131275233610365}},
      {"grubwick map 0001", "grubwick map 000", 0x80ca8d00u,
       {0.41378919044830587, 0.06028099080088571, 0.16368606364440313}},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop", 0x92086500u,
       {0.44091723124517995, 0.2500734674395233, 0.8342420400200043}},
      {"3.14.15", "314.156656777767", 0xa9159180u, {0.16121057797251515, 0.6971131429767965, 0.14814556346930227}},
      {"Привет", "Привет6656777767", 0xaa8ca380u, {0.8595929706607929, 0.4949893389118345, 0.26976979506895177}},
  };
  for (const Seed& s : seeds) {
    Random r(s.seed);
    EXPECT_EQ(r.Seed(), s.normalised) << s.seed;
    EXPECT_EQ(r.State(), s.state) << s.seed;
    for (double n : s.nums) EXPECT_EQ(r.Num(), n) << s.seed;
    Random again(s.seed);
    EXPECT_EQ(again.Num(), s.nums[0]);
  }
}

TEST(Random, EmptySeedGetsAFreshSixteenCharacterText) {
  Random a(""), b("");
  EXPECT_EQ(Utf16::ToUtf16(a.Seed()).size(), 16u);
  EXPECT_EQ(a.Seed().find('.'), std::string::npos);
  EXPECT_NE(a.Seed(), b.Seed());
  // A generated seed must pass through normalisation unchanged to replay its numbers, hence the
  // checks for sixteen characters and no dot.
  Random replay(a.Seed());
  Random copy = a;
  EXPECT_EQ(replay.Seed(), a.Seed());
  for (int k = 0; k < 5; ++k) EXPECT_EQ(replay.Num(), copy.Num());
  // Padding depends only on the length: two seeds of equal length share their tail.
  EXPECT_EQ(Random("ab").Seed().substr(2), Random("xy").Seed().substr(2));
  EXPECT_EQ(Random::Normalise(u"abc", 4), u"abc3");
}

}  // namespace
