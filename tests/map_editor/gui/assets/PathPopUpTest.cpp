/*
 * Checks the window in which a developer types a file path, first through the keyboard and the
 * buttons, then through the rule that turns the typed text into a list of paths. "ok" passes the
 * text through that rule: a refused text leaves the window open with a note, an accepted one goes
 * to the callback and closes it. The files and folders are created first, because the answers
 * depend on what is on the disk.
 */
#include "map_editor/gui/assets/PathPopUp.h"

#include <gtest/gtest.h>

#include "../../EditorWorld.h"
#include "menu/elements/MySmartInput.h"
#include "platform/device/Device.h"
#include "sys/SwfStage.h"

namespace {
using PathChooser = EditorWorld;

void Put(const std::string& path) { ASSERT_TRUE(FileSystem::WriteAtomic(path, "x")); }
}  // namespace

// Typed into and answered with the pointer, as a developer does: the field starts in the desktop folder
// and holds the keyboard, "ok" on a missing file says so and stays, on a file hands it on and closes.
TEST_F(PathChooser, StartsInTheDesktopFolderTakesTypedPathsAndRefusesMissingFiles) {
  // File names are appended to this string as it is, so it has to end with a separator.
  const std::string desk = Device::Facts().folder_desktop;
  FileSystem::MakeDirs(desk);
  std::vector<std::vector<std::string>> chosen;
  auto p = PathPopUp::Open("Chose map", PathPopUp::OPEN, [&](const std::vector<std::string>& c) { chosen.push_back(c); },
                           {"image", "png"});
  Steps();
  EXPECT_EQ(p->Parent(), Swf().overlay.get());
  EXPECT_EQ(p->path->Text(), desk);
  EXPECT_TRUE(p->path->HasFocus());
  EXPECT_NE(Find(p.get(), "ok"), nullptr);
  const int y = R().y;
  // No click is needed first: the field already has the focus, and the typed name lands behind the
  // folder.
  run->h.TypeText("room.png");
  Steps();
  run->h.KeyPress(83);  // S goes to the field, not to the editor: no pan
  EXPECT_EQ(R().y, y);
  EXPECT_EQ(p->path->Text(), desk + "room.png");
  ClickOn(Find(p.get(), "ok"));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(p->Parent(), Swf().overlay.get());
  EXPECT_EQ(p->note->GetText(), "No such file: " + desk + "room.png");
  // The text in the field stays the same and only the disk changes, so the second "ok" shows that
  // the file is looked for at the click.
  Put(desk + "room.png");
  ClickOn(Find(p.get(), "ok"));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::vector<std::string>{desk + "room.png"});
  EXPECT_EQ(p->Parent(), nullptr);
  // "cancel" closes it and hands nothing on.
  auto q = PathPopUp::Open("Save map to...", PathPopUp::SAVE, [&](const std::vector<std::string>& c) { chosen.push_back(c); },
                           {}, "map.png");
  Steps();
  // A suggested name is put behind the starting folder.
  EXPECT_EQ(q->path->Text(), desk + "map.png");
  ClickOn(Find(q.get(), "cancel"));
  EXPECT_EQ(q->Parent(), nullptr);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(PathChooser, WhatEachModeTakes) {
  const std::string d = run->tmp.path + "pick/";
  FileSystem::MakeDirs(d + "tracks/inner/");
  // 2.dat is written before 1.dat, so the sorted lists expected below cannot come from the order
  // of creation.
  Put(d + "a.dat");
  Put(d + "b.png");
  Put(d + "tracks/2.dat");
  Put(d + "tracks/1.dat");
  Put(d + "tracks/note.txt");
  using M = PathPopUp;
  struct Case {
    std::string text;
    M::Mode mode;
    std::string extension;
    std::vector<std::string> want;  // empty: refused
    std::string why;
  };
  // Spaces around a path are dropped and the extension's case is ignored. With MANY, ";" separates
  // the parts and their order is kept, and a folder stands for the files directly in it, sorted
  // and filtered by extension; a subfolder is neither listed nor entered. One missing part refuses
  // the whole text. SAVE needs an existing folder, not an existing file.
  const Case cases[] = {
      {d + "a.dat", M::OPEN, "", {d + "a.dat"}, ""},
      {"  " + d + "a.dat ", M::OPEN, "", {d + "a.dat"}, ""},
      {d + "none.dat", M::OPEN, "", {}, "No such file: " + d + "none.dat"},
      {d + "tracks", M::OPEN, "", {}, "No such file: " + d + "tracks"},
      {d + "a.dat", M::OPEN, "png", {}, "Not a .png file: " + d + "a.dat"},
      {d + "b.png", M::OPEN, "PNG", {d + "b.png"}, ""},
      {d + "a.dat;" + d + "b.png", M::MANY, "", {d + "a.dat", d + "b.png"}, ""},
      {d + "tracks", M::MANY, "", {d + "tracks/1.dat", d + "tracks/2.dat", d + "tracks/note.txt"}, ""},
      {d + "tracks ; " + d + "a.dat", M::MANY, "dat", {d + "tracks/1.dat", d + "tracks/2.dat", d + "a.dat"}, ""},
      {d + "a.dat;" + d + "gone.dat", M::MANY, "", {}, "No such file: " + d + "gone.dat"},
      {d + "tracks/inner", M::MANY, "", {}, "No file chosen"},
      {" ; ", M::MANY, "", {}, "No file chosen"},
      {d + "out.png", M::SAVE, "", {d + "out.png"}, ""},
      {d + "a.dat", M::SAVE, "", {d + "a.dat"}, ""},  // an existing file is replaced
      {d + "tracks", M::SAVE, "", {}, "Name a file: " + d + "tracks"},
      {d + "nofolder/out.png", M::SAVE, "", {}, "No such folder: " + d + "nofolder"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(M::Paths(c.text, c.mode, c.extension, &why), c.want) << c.text;
    // The reason is compared for refused texts alone; an accepted one promises nothing about it.
    if (c.want.empty()) {
      EXPECT_EQ(why, c.why) << c.text;
    }
  }
}
