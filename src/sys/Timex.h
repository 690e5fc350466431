#pragma once
#include <cstdint>
#include <string>

// Unix time and a date-time text. Seconds are kept in 64 bits so that dates after 2038 still compare.
class Timex {
 public:
  static int64_t UnixTimeInSeconds();  // the millisecond count divided by 1000, truncated
  static double UnixTimeMs();
  // Local date and time: day.month.year hours:minutes, month counted from 0, nothing zero-padded.
  static std::string FromUnixSecondsToLine(int64_t seconds);
  // Milliseconds since the application started.
  static double MsSinceStart();

  // Tests may set a fixed clock (Unix milliseconds).
  static double (*clock_for_tests)();
};
