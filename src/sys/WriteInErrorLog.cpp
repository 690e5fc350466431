/*
 * Builds one log entry and appends it to the error log, all within the constructor. The order is
 * fixed: an oversized log is moved aside first, then the existence check decides whether the text
 * needs a heading, then the entry is appended. The static writing flag spans these steps.
 */
#include "sys/WriteInErrorLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

bool WriteInErrorLog::writing = false;
long long (*WriteInErrorLog::clock_for_tests)() = nullptr;

std::string WriteInErrorLog::DateText(long long unix_ms) {
  // Division is rounded down for negative times so that the milliseconds stay within 0 to 999: -1
  // gives second -1 and 999 ms.
  std::time_t secs = static_cast<std::time_t>(unix_ms >= 0 ? unix_ms / 1000 : (unix_ms - 999) / 1000);
  int ms = static_cast<int>(unix_ms - static_cast<long long>(secs) * 1000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  return std::to_string(tm.tm_mday) + "." + std::to_string(tm.tm_mon) + "." + std::to_string(tm.tm_year + 1900) + " " +
         std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min) + "." + std::to_string(ms);
}

WriteInErrorLog::WriteInErrorLog(const std::string& message, const SysError& error) {
  // An error raised by the calls below would come back here; the nested entry is dropped instead
  // of recursing.
  if (writing) return;
  if (!Sys::disk) {
    // Before the file layer stands there is no user folder to write into.
    std::fprintf(stderr, "[WriteInErrorLog] no user folder yet: %s\n", message.c_str());
    return;
  }
  writing = true;
  std::string path = Sys::disk->folder_user + FILE;
  std::optional<std::uint64_t> size = FileSystem::Size(path);
  // If the rename fails, the entry is still appended to the large log.
  if (size && *size >= MAX_BYTES && !FileSystem::Rename(path, Sys::disk->folder_user + OLD_FILE))
    std::fprintf(stderr, "[WriteInErrorLog] cannot move %s aside\n", path.c_str());
  std::string text;
  if (!FileSystem::Exists(path)) {
    Sys::Out("*** Error Log File Will Be Created ***", "*", true);
    text = Sys::name_tech + " error log.\r\n" + message;
  }
  Sys::Out("*** writing messege in error log ***", "*", true);
  long long now = clock_for_tests ? clock_for_tests()
                                  : std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
  text += "### \n\r\n" + DateText(now) + "\r\n" + message + "\r\n" + error.stack + "\r\n";
  std::string why;
  if (!FileSystem::Append(path, text, &why)) {
    std::fprintf(stderr, "[WriteInErrorLog] cannot write %s: %s\n", path.c_str(), why.c_str());
  }
  // Also reached after a failed append. An early return added above without this reset would
  // silence every later entry.
  writing = false;
}
