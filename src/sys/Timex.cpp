/*
 * Reads the wall clock for Unix time and a steady clock for elapsed time, and formats local dates.
 */
#include "sys/Timex.h"

#include <chrono>
#include <cmath>
#include <ctime>

double (*Timex::clock_for_tests)() = nullptr;

namespace {
// Set during static initialization; being steady, it is unaffected by changes to the system time.
const auto kStart = std::chrono::steady_clock::now();
}

double Timex::UnixTimeMs() {
  if (clock_for_tests) return clock_for_tests();
  return double(std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count());
}

// Goes through UnixTimeMs, so a test clock governs seconds too: 1999 ms gives 1.
int64_t Timex::UnixTimeInSeconds() { return int64_t(std::trunc(UnixTimeMs() / 1000)); }

double Timex::MsSinceStart() {
  return double(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart).count());
}

std::string Timex::FromUnixSecondsToLine(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return "";
  // 5 March 2024, 09:07 reads "5.2.2024 9:7".
  return std::to_string(tm.tm_mday) + "." + std::to_string(tm.tm_mon) + "." + std::to_string(tm.tm_year + 1900) +
         " " + std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min);
}
