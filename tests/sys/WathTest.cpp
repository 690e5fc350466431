/*
 * Feeds small tables of inputs to the number, time, merge and colour helpers and compares the
 * results with fixed values. Most floating-point results are compared exactly, so even a reordered
 * multiplication can fail a test. The tests share no state apart from the clock hook, which its
 * test sets and clears.
 */
#include "sys/Wath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "sys/Colors.h"
#include "sys/MergeObjects.h"
#include "sys/Time.h"
#include "sys/Timex.h"

namespace {

TEST(Wath, PixelPerfectScaleAndRounding) {
  struct Scale {
    double in, out;
  };
  // Scales are cut toward zero to whole quarters: 2.9 * 4 = 11.6 becomes 11, so 2.75, and -1.3
  // gives -1.25, where rounding down would give -1.5.
  for (Scale c : std::vector<Scale>{{3.3, 3.25}, {1.0, 1}, {0.24, 0}, {2.9, 2.75}, {0.2, 0}, {4, 4}, {-1.3, -1.25}})
    EXPECT_EQ(Wath::PerfectPixelScale(c.in), c.out) << c.in;
  struct Round {
    double in;
    int digits;
    double out;
  };
  // Halves go up, toward plus infinity: 0.125 at two digits is 12.5, then 13, while -0.25 at one
  // digit is -2.5, then -2. Digit counts of 0 and -3 act as 1, so 0.15 gives 0.2.
  for (Round c : std::vector<Round>{{0.125, 2, 0.13},
                                    {-0.25, 1, -0.2},
                                    {-2.5 / 10, 1, -0.2},
                                    {0.15, 0, 0.2},
                                    {0.15, -3, 0.2},
                                    {1.44, 1, 1.4},
                                    {-1.45, 1, -1.4},
                                    {12.3456, 3, 12.346}})
    EXPECT_EQ(Wath::Round(c.in, c.digits), c.out) << c.in << " " << c.digits;
  EXPECT_EQ(Wath::Round(-0.25), -0.2);
  Rect2 r{1.25, -0.25, 10.06, 3.349};
  Wath::RoundRectangle(r);
  EXPECT_EQ(r.x, 1.3);
  EXPECT_EQ(r.y, -0.2);
  EXPECT_EQ(r.width, 10.1);
  EXPECT_EQ(r.height, 3.3);
}

TEST(Wath, AnglesAndHeldDirections) {
  EXPECT_EQ(Wath::DegToRads(180), Wath::ANGLE_180);
  EXPECT_EQ(Wath::ANGLE_3, 3.0 / 180 * 3.141592653589793);
  EXPECT_EQ(Wath::ANGLE_6, 6.0 / 180 * 3.141592653589793);
  EXPECT_EQ(Wath::RadToDeg(Wath::ANGLE_90), 1.5707963267948966 * 57.29577951308232);
  auto held = [](std::initializer_list<int> bits) {
    std::vector<uint8_t> v(9, 0);
    for (int b : bits) v[size_t(b)] = 1;
    return v;
  };
  EXPECT_EQ(Wath::WASD_BA_H(held({1})), -1);
  EXPECT_EQ(Wath::WASD_BA_H(held({4})), 1);
  EXPECT_EQ(Wath::WASD_BA_H(held({1, 4})), 0);
  EXPECT_EQ(Wath::WASD_BA_H(held({2, 8})), 0);
  EXPECT_EQ(Wath::WASD_BA_V(held({8})), -1);
  EXPECT_EQ(Wath::WASD_BA_V(held({2})), 1);
  EXPECT_EQ(Wath::WASD_BA_V(held({2, 8})), 0);
  EXPECT_EQ(Wath::WASD_BA_V(std::vector<uint8_t>(3, 1)), 1);  // too short for byte 8: only down counts
}

TEST(Wath, RandomBySeedHashesThe32BitPattern) {
  // Reference values from an independent implementation of the three shifts.
  struct Hash {
    int32_t n;
    double out;
  };
  // The seeds include both ends of the int32 range, and 1 and -1 must differ, so the sign counts
  // in the hash.
  for (Hash c : std::vector<Hash>{{1, 0.01867676573743893},
                                  {-1, 0.014526367194264367},
                                  {123456, 0.6336744467884649},
                                  {INT32_MIN, 0.8750000004074536},
                                  {INT32_MAX, 0.8604736332131893}})
    EXPECT_EQ(Wath::RandomBySeed(c.n), c.out) << c.n;
  EXPECT_EQ(Wath::RandomBySeed(0), 0);
}

TEST(Timex, ClockInSixtyFourBitsAndDateText) {
  Timex::clock_for_tests = [] { return 4102444800123.0; };  // 2100-01-01, past the 32-bit limit
  EXPECT_EQ(Timex::UnixTimeInSeconds(), int64_t(4102444800));
  EXPECT_EQ(Time::SecondsUnitTimeStamp(), int64_t(4102444800));
  EXPECT_EQ(Time::MilisecondsUnitTimeStamp(), 4102444800123.0);
  // Null brings the real clock back; left set, the fake would carry over into later tests.
  Timex::clock_for_tests = nullptr;
  EXPECT_GT(Timex::UnixTimeInSeconds(), int64_t(1700000000));

  // Local time: build the instant from local fields so the test holds in every time zone.
  std::tm tm{};
  // A tm_isdst of -1 lets mktime work out summer time itself. The month is printed counted from 0
  // and without padding, so 7 March 09:05 reads 7.2.2018 9:5.
  tm.tm_year = 2018 - 1900, tm.tm_mon = 2, tm.tm_mday = 7, tm.tm_hour = 9, tm.tm_min = 5, tm.tm_isdst = -1;
  EXPECT_EQ(Timex::FromUnixSecondsToLine(int64_t(std::mktime(&tm))), "7.2.2018 9:5");
  tm = {};
  tm.tm_year = 2040 - 1900, tm.tm_mon = 11, tm.tm_mday = 31, tm.tm_hour = 23, tm.tm_min = 59, tm.tm_isdst = -1;
  EXPECT_EQ(Timex::FromUnixSecondsToLine(int64_t(std::mktime(&tm))), "31.11.2040 23:59");
}

TEST(MergeObjects, OverrideOrOnlyWhereTheTargetIsFalse) {
  using nlohmann::json;
  json target = {{"a", 0}, {"b", "keep"}, {"c", ""}, {"d", false}, {"e", nullptr}, {"f", 2.5}};
  // Without override, only 0, "", false, null and missing keys take a value: b and f stay, g is
  // added.
  MergeObjects(target, false, {json{{"a", 1}, {"b", "new"}, {"c", "x"}}, json{{"d", true}, {"e", 5}, {"g", 7}}});
  EXPECT_EQ(target, (json{{"a", 1}, {"b", "keep"}, {"c", "x"}, {"d", true}, {"e", 5}, {"f", 2.5}, {"g", 7}}));
  // With override a later source wins over an earlier one, and the plain number 3 at the end
  // leaves b as it was.
  MergeObjects(target, true, {json{{"b", "new"}}, json{{"b", "last"}}, json(3)});
  EXPECT_EQ(target["b"], "last");
}

TEST(Colors, PaletteRoles) {
  EXPECT_EQ(Colors::BUT_OVER, 0xFFD400u);
  EXPECT_EQ(Colors::RED_BLACK, 0x3D0300u);
  EXPECT_EQ(Colors::VK, Colors::BLUE_ALFA);
  EXPECT_EQ(Colors::SOCIAL_BUT_OVER, 0x263F5Bu);
}

}  // namespace
