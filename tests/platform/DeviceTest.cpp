/*
 * Gives Device::UserDirOf whole texts of user folder settings and compares the folder found for
 * one key, with $HOME replaced by the home passed in. An empty result means no usable entry, as
 * when the line starts with a space.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"

TEST(DeviceFolders, UserDirsTextGivesAbsoluteFoldersOnly) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/p/Docs"},
      {"# comment\r\nXDG_DESKTOP_DIR=\"$HOME/D\"\r\nXDG_DOCUMENTS_DIR=\"/data/docs\"\r\n", "/data/docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\nXDG_DOCUMENTS_DIR=\"$HOME/Second\"", "/home/p/Second"},  // home itself: next
      {"XDG_DOCUMENTS_DIR=\"docs\"\n", ""},                                                   // relative: none
      {"XDG_DOCUMENTS_DIR=", ""},
      {" XDG_DOCUMENTS_DIR=\"/x\"", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::UserDirOf(c.text, "XDG_DOCUMENTS_DIR", "/home/p"), c.want) << c.text;
}
