#include <gtest/gtest.h>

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
