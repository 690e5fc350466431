#include <gtest/gtest.h>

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
  std::string m1 = "Error in Reader. Bad file 1132 SyntaxError. Unexpected end";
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
  EXPECT_EQ(WriteInErrorLog::DateText(FixedClock()), "5.0.2026 9:7.42");
  EXPECT_EQ(WriteInErrorLog::DateText(0), "1.0.1970 0:0.0");
  // 31 December 2025 23:59:59.999
  EXPECT_EQ(WriteInErrorLog::DateText(1767225599999LL), "31.11.2025 23:59.999");
}

TEST(ErrorLog, AFailingLogWriteIsNeverReportedAgain) {
  SysRun run;
  run.Start();
  std::string path = run.User() + "errorlog.txt";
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
