/*
 * Checks the paths Disk builds, the keys of its file tables, its text writes and its folder walk,
 * all on real files in a temporary folder. The fixture points the device folders into that folder
 * and makes a new Sys::disk for each test, and Put lays out the files a test needs before it calls
 * the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"

namespace {
struct DiskFixture : ::testing::Test {
  TempFolder tmp;
  void SetUp() override {
    Sys::ResetForTests();
    // The name and the folders are set before Make, because the new Disk derives its user folder
    // from them.
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Sys::disk.Make();
  }
  void TearDown() override { Sys::ResetForTests(); }
  // A failed assertion here leaves only Put; the calling test runs on.
  void Put(const std::string& rel, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + rel, text)); }
};
}  // namespace

TEST_F(DiskFixture, UserFolderIsDocumentsMorvaneTechName) {
  EXPECT_EQ(Sys::disk->folder_user, tmp.path + "docs/morvane/grubwick/");
  EXPECT_EQ(Sys::disk->settings_file, tmp.path + "docs/morvane/grubwick/settings.dat");
}

TEST_F(DiskFixture, FilesToObjectKeysFolderNamesPrefixAndExcept) {
  Put("app/bits/jungle/grass.xml", "<a/>");
  Put("app/bits/a.xml.xml", "<b/>");
  Put("app/bits/_Groups/deep/g.xml", "<c/>");
  Put("app/bits/x/_GROUPS/h.xml", "<d/>");
  Put("app/bits/notes.txt", "skip");
  // Both files under _Groups and _GROUPS drop out, so the exception ignores case and works at any
  // depth. Only the last extension is cut, so a.xml.xml keeps the key part a.xml.
  FileTable t = Sys::disk->helper.FilesToObject(tmp.path + "app/bits", FileTypeDisk::XML_FILE_TYPE, true, "@", "", "_groups");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.at("@jungle*grass").text, "<a/>");
  EXPECT_EQ(t.at("@bits*a.xml").text, "<b/>");
}

TEST_F(DiskFixture, AppendCreatesAndFailedWriteKeepsOldFile) {
  std::string p = Sys::disk->folder_user + "profile/x.dat";
  Sys::disk->SaveStringFile("one", p, true);
  Sys::disk->SaveStringFile("two", p, true);
  EXPECT_EQ(Sys::disk->OpenStringFile(p), "onetwo");
  // The switch is global and stays on until it is set back, so it covers just the one write.
  FileSystem::fail_writes_for_tests = true;
  Sys::disk->SaveStringFile("three", p);
  FileSystem::fail_writes_for_tests = false;
  EXPECT_EQ(Sys::disk->OpenStringFile(p), "onetwo");
}

TEST_F(DiskFixture, FolderTreeWalksDepthFirstAndSurvivesLinkLoops) {
  Put("app/t/a/1.xml", "");
  Put("app/t/a/b/2.XML", "");
  Put("app/t/c.xml", "");
  Put("app/t/d.txt", "");
  Put("app/t/xml", "");
  std::string t = tmp.path + "app/t/";
  // The extension matches in any case. The file named plain xml has no extension and is left out.
  std::vector<std::string> all = Sys::disk->GetAllFilesInDirAndSubDir(t, "XML");
  EXPECT_EQ(all, (std::vector<std::string>{t + "a/1.xml", t + "a/b/2.XML", t + "c.xml"}));
  EXPECT_TRUE(Sys::disk->GetAllFilesInDirAndSubDir(t + "c.xml").empty());
  // Two links back to the top in every folder would make 2^64 walks without the guard.
  std::filesystem::create_directory_symlink(t, t + "a/loop1");
  std::filesystem::create_directory_symlink(t, t + "a/loop2");
  std::filesystem::create_directory_symlink(t + "a", t + "a/b/up");
  std::vector<std::string> looped = Sys::disk->GetAllFilesInDirAndSubDir(t, "xml");
  // Only the number is checked: each of the three files is listed once, however many links lead to
  // it.
  EXPECT_EQ(looped.size(), 3u);
}
