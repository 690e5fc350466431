#include "sys/Ratt.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "sys/Utf16.h"

namespace {

TEST(Ratt, AlphabetRowsFollowFromTheDigitRule) {
  Ratt r;
  ASSERT_EQ(r.road.size(), 80u);
  EXPECT_EQ(std::set<char>(r.road.begin(), r.road.end()).size(), 80u);
  EXPECT_EQ(r.seeds, 8);
  for (size_t i = 0; i < r.road.size(); ++i) {
    EXPECT_GT(r.road[i], ' ');
    EXPECT_LT(r.road[i], 127);
    EXPECT_NE(r.rat[i % 10].find(r.road[i]), std::string::npos);
  }
}

TEST(Ratt, CodesEachCharacterAsCountThenDigits) {
  Ratt r;
  auto digit = [&](char16_t s) { return int(r.road.find(char(s)) % 10); };
  struct Row {
    char16_t ch;
    std::vector<int> digits;
  };
  for (const Row& row : std::vector<Row>{{7, {1, 7}}, {65, {2, 6, 5}}, {0, {1, 0}}, {999, {3, 9, 9, 9}},
                                         {10000, {5, 1, 0, 0, 0, 0}}, {65535, {5, 6, 5, 5, 3, 5}}}) {
    std::u16string out = r.CODE16(std::u16string(1, row.ch));
    ASSERT_EQ(out.size(), row.digits.size()) << int(row.ch);
    for (size_t k = 0; k < out.size(); ++k) EXPECT_EQ(digit(out[k]), row.digits[k]) << int(row.ch);
  }
  EXPECT_EQ(r.CODE(""), "");
  EXPECT_EQ(r.DECODE(""), "");
}

TEST(Ratt, RoundTripsRandomUtf16AndDiffersEachTime) {
  Ratt r;
  std::mt19937 rng(5);
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    int n = int(rng() % 40);
    for (int k = 0; k < n; ++k) {
      // Mostly ASCII, plus every width of code: below 10, Cyrillic, surrogates (paired or not), 65535.
      switch (rng() % 5) {
        case 0: text += char16_t(rng() % 10); break;
        case 1: text += char16_t(0x400 + rng() % 0x60); break;
        case 2: text += char16_t(0xD800 + rng() % 0x800); break;
        case 3: text += char16_t(rng() % 0x10000); break;
        default: text += char16_t(32 + rng() % 95);
      }
    }
    EXPECT_EQ(r.DECODE16(r.CODE16(text)), text);
    std::string utf8 = Utf16::ToUtf8(text);
    EXPECT_EQ(r.DECODE(r.CODE(utf8)), utf8);
  }
  std::string json = R"({"name":"Грубвик","coins":[1,2,3],"emoji":"😀"})";
  std::string a = r.CODE(json), b = r.CODE(json);
  EXPECT_EQ(a.size(), b.size());
  EXPECT_NE(a, b);
  EXPECT_EQ(r.DECODE(a), json);
}

TEST(Ratt, HostileTextsEndAndNeverPassForValidText) {
  Ratt r;
  char16_t d[10];  // one symbol per digit
  for (int k = 0; k < 10; ++k) d[k] = char16_t(r.rat[size_t(k)][0]);
  // Cut short inside a character: the missing digits count as 0 (65 cut after "2 6" gives 60).
  EXPECT_EQ(r.DECODE16({d[2], d[6]}), std::u16string(1, char16_t(60)));
  // Count 0 gives code 0.
  EXPECT_EQ(r.DECODE16({d[0], d[1], d[7]}), (std::u16string{0, 7}));
  // Codes above 65535 and symbols outside the alphabet give U+0000, and decoding moves on.
  EXPECT_EQ(r.DECODE16({d[5], d[9], d[9], d[9], d[9], d[9], d[1], d[7]}), (std::u16string{0, 7}));
  EXPECT_EQ(r.DECODE16({d[9], d[9], d[9], d[9], d[9], d[9], d[9], d[9], d[9], d[9]}), std::u16string(1, 0));
  EXPECT_EQ(r.DECODE16({u' ', d[1], d[7]}), (std::u16string{0, 7}));
  EXPECT_EQ(r.DECODE16({d[2], u'"', d[5]}), std::u16string(1, 0));
  EXPECT_EQ(r.DECODE16({u'\x416', d[1], d[7]}), (std::u16string{0, 7}));
  // A long run of the largest count over garbage ends in one pass.
  std::u16string junk(100000, d[9]);
  EXPECT_EQ(r.DECODE16(junk).size(), 10000u);
}

}  // namespace
