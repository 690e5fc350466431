#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"

TEST(FileSystem, RecursiveListingAndTreeCopy) {
  TempFolder t;
  std::string src = t.path + "src/";
  ASSERT_TRUE(FileSystem::WriteAtomic(src + "b.txt", "b"));
  ASSERT_TRUE(FileSystem::WriteAtomic(src + "a/x.png", "x"));
  ASSERT_TRUE(FileSystem::WriteAtomic(src + "a/deep/y.xml", "<y/>"));
  ASSERT_TRUE(FileSystem::MakeDirs(src + "empty"));
  // a link that points back up must not loop or be copied
  std::error_code ec;
  std::filesystem::create_directory_symlink(src, src + "a/loop", ec);
  std::vector<std::string> want = {"a/deep/y.xml", "a/x.png", "b.txt"};
  EXPECT_EQ(FileSystem::ListRecursive(src), want);
  EXPECT_EQ(FileSystem::ListRecursive(src, 2).size(), 2u);
  EXPECT_TRUE(FileSystem::ListRecursive(t.path + "missing").empty());
  ASSERT_TRUE(FileSystem::CopyTree(src, t.path + "dst"));
  EXPECT_EQ(FileSystem::ListRecursive(t.path + "dst"), want);
  EXPECT_EQ(*FileSystem::ReadBytes(t.path + "dst/a/deep/y.xml"), "<y/>");
  EXPECT_FALSE(FileSystem::CopyTree(t.path + "missing", t.path + "dst2"));
}

// Appending never loses what is there: a missing file is created, an existing one grows, and a path that
// is there but cannot be read (here a named pipe) is refused and left as it was, not replaced.
TEST(FileSystem, AppendKeepsWhatIsThereOrRefuses) {
  TempFolder tmp;
  std::string file = tmp.path + "a/log.txt";
  ASSERT_TRUE(FileSystem::AppendAtomic(file, "one"));
  ASSERT_TRUE(FileSystem::AppendAtomic(file, "two"));
  EXPECT_EQ(FileSystem::ReadBytes(file).value_or(""), "onetwo");

  std::string pipe = tmp.path + "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string why;
  EXPECT_FALSE(FileSystem::AppendAtomic(pipe, "lost?", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
