/*
 * Checks the error log down to its bytes: the entry layout, the date text, the behaviour when
 * writing fails and the move to a second file when the log is full. Errors enter through
 * Sys::ErrorCatcher, or through a failing disk write that reports to it, and the tests then read
 * errorlog.txt back from the user folder and count the lines sent to the run's log.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "SysRun.h"
#include "sys/Disk.h"
#include "sys/WriteInErrorLog.h"

namespace {
// 5 January 2026, 09:07:03.042 UTC.
long long FixedClock() { return 1767604023042LL; }
}  // namespace

TEST(ErrorLog, NewAndExistingFileBytes) {
  SysRun run;
  run.Start();
  WriteInErrorLog::clock_for_tests = FixedClock;
  std::string path = run.User() + "errorlog.txt";
  ASSERT_FALSE(FileSystem::Exists(path));
  Sys::ErrorCatcher(SysError{1132, "SyntaxError", "Unexpected end", "null"}, "Bad file ", "Reader");
  // The caller's text runs straight into the error code, so only the blank at the end of "Bad file
  // " keeps them apart; the second message below shows x2038.
  std::string m1 = "Error in Reader. Bad file 1132 SyntaxError. Unexpected end";
  // A new file gets a header line with the message and then the ordinary entry, so the first
  // message stands in it twice.
  std::string first = "grubwick error log.\r\n" + m1 + "### \n\r\n5.0.2026 9:7.42\r\n" + m1 + "\r\nnull\r\n";
  EXPECT_EQ(*FileSystem::ReadBytes(path), first);
  EXPECT_EQ(run.Count("*** Error Log File Will Be Created ***"), 1);

  Sys::ErrorCatcher(SysError{2038, "IOError", "disk full", "at Save()\nat Main()"}, "Save file error. File: x", "Disk");
  std::string m2 = "Error in Disk. Save file error. File: x2038 IOError. disk full";
  EXPECT_EQ(*FileSystem::ReadBytes(path), first + "### \n\r\n5.0.2026 9:7.42\r\n" + m2 + "\r\nat Save()\nat Main()\r\n");
  EXPECT_EQ(run.Count("*** Error Log File Will Be Created ***"), 1);
  EXPECT_EQ(run.Count("*** writing messege in error log ***"), 2);
}

TEST(ErrorLog, DateTextHasNoLeadingZerosAndMonthsFromZero) {
  // January is month 0, and the part after the dot is milliseconds: 09:07:03.042 becomes 9:7.42,
  // with the 3 seconds left out.
  EXPECT_EQ(WriteInErrorLog::DateText(FixedClock()), "5.0.2026 9:7.42");
  EXPECT_EQ(WriteInErrorLog::DateText(0), "1.0.1970 0:0.0");
  // 31 December 2025 23:59:59.999
  EXPECT_EQ(WriteInErrorLog::DateText(1767225599999LL), "31.11.2025 23:59.999");
}

TEST(ErrorLog, AFailingLogWriteIsNeverReportedAgain) {
  SysRun run;
  run.Start();
  std::string path = run.User() + "errorlog.txt";
  // The switch makes all writes fail, the log's own included.
  FileSystem::fail_writes_for_tests = true;
  // A failing file write reports through ErrorCatcher, whose log write fails too: one attempt, no loop.
  Sys::disk->SaveStringFile("x", run.User() + "some.txt");
  FileSystem::fail_writes_for_tests = false;
  EXPECT_EQ(run.Count("*** writing messege in error log ***"), 1);
  EXPECT_EQ(run.Count("[ErrorCatcher]"), 1);
  EXPECT_FALSE(FileSystem::Exists(path));
  EXPECT_FALSE(WriteInErrorLog::writing);
  // The log works again afterwards.
  Sys::ErrorCatcher(SysError::Make("later"), "Line ", "T");
  EXPECT_TRUE(FileSystem::IsFile(path));
}

TEST(ErrorLog, EntriesAreAppendedInPlaceAndAFullLogIsMovedAside) {
  SysRun run;
  run.Start();
  std::string path = run.User() + "errorlog.txt", old = run.User() + "errorlog.old.txt";
  Sys::ErrorCatcher(SysError::Make("first"), "One ", "T");
  // The word struct is needed because stat also names a function.
  struct stat a {};
  ASSERT_EQ(::stat(path.c_str(), &a), 0);
  Sys::ErrorCatcher(SysError::Make("second"), "Two ", "T");
  struct stat b {};
  ASSERT_EQ(::stat(path.c_str(), &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);  // the same file grew: the log is not rewritten whole for every entry
  EXPECT_GT(b.st_size, a.st_size);
  // A log at its cap becomes the old log; the next entry starts a new one with its header.
  std::string full = *FileSystem::ReadBytes(path) + std::string(WriteInErrorLog::MAX_BYTES, 'x');
  ASSERT_TRUE(FileSystem::WriteAtomic(path, full));
  Sys::ErrorCatcher(SysError::Make("third"), "Three ", "T");
  EXPECT_EQ(*FileSystem::ReadBytes(old), full);
  std::string fresh = *FileSystem::ReadBytes(path);
  EXPECT_EQ(fresh.rfind("grubwick error log.\r\nError in T. Three ", 0), 0u) << fresh.substr(0, 80);
  EXPECT_LT(fresh.size(), 400u);
  // Once more: the older copy is replaced, never a third file.
  ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string(WriteInErrorLog::MAX_BYTES, 'y')));
  // The log now holds exactly MAX_BYTES, which is already enough for it to be moved.
  Sys::ErrorCatcher(SysError::Make("fourth"), "Four ", "T");
  EXPECT_EQ(FileSystem::ReadBytes(old)->substr(0, 3), "yyy");
  int logs = 0;
  // rfind with position 0 matches only at the start of the name, so this counts the files whose
  // names begin with errorlog.
  for (const std::string& n : FileSystem::List(run.User())) logs += n.rfind("errorlog", 0) == 0;
  EXPECT_EQ(logs, 2);
}
