#pragma once
#include <cstdint>

// The same two clock readings as Timex under the names the editor uses.
class Time {
 public:
  static int64_t SecondsUnitTimeStamp();
  static double MilisecondsUnitTimeStamp();
};
