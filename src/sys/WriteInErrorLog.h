#pragma once
#include <cstdint>
#include <string>

#include "sys/SysError.h"

// Appends one entry to "errorlog.txt" in the user folder. A failure while writing the log is printed to
// the console only: it is never reported through the error log again. A log that has reached MAX_BYTES
// becomes "errorlog.old.txt" (replacing the one before) and a new log starts, so an entry costs the same
// however long the game has run.
class WriteInErrorLog {
 public:
  static constexpr std::uint64_t MAX_BYTES = 1u << 20;
  static constexpr const char* FILE = "errorlog.txt";
  static constexpr const char* OLD_FILE = "errorlog.old.txt";

  WriteInErrorLog(const std::string& message, const SysError& error);
  // The entry's date text: day.month(from 0).year hour:minute.millisecond, UTC, no leading zeros.
  static std::string DateText(long long unix_ms);
  static bool writing;  // true while an entry is being written
  // Test hook: the clock used for entries (ms since 1970, UTC); empty = the real clock.
  static long long (*clock_for_tests)();
};
