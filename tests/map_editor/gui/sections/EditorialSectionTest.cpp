/*
 * Opens the "noicon" panel in a headless developer editor, checks the layout of its buttons and
 * then clicks them one after another, looking for the effect of each: a hook called, a file
 * chooser opened or a palette file written.
 */
#include "map_editor/gui/sections/EditorialSection.h"

#include <gtest/gtest.h>

#include "../../devdev/DevEditorWorld.h"
#include "menu/elements/butts/ButtonText.h"

namespace {
using Editorial = DevEditorWorld;
}  // namespace

// The developer editor's "noicon" section: six text buttons of 83 x 16 in their order under the
// headline "editorial", each starting its tool.
TEST_F(Editorial, ItsButtonsStartTheDeveloperTools) {
  Bar().SetSection("noicon");
  Steps();
  auto* panel = dynamic_cast<EditorialSection*>(Bar().keeper->GetChildAt(0).get());
  ASSERT_NE(panel, nullptr);
  auto* head = dynamic_cast<RastTextField*>(panel->GetChildAt(1).get());
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetText(), "editorial");
  // Below zero, so that a first button at y 0 still passes; from then on each button must lie
  // strictly lower than the one before.
  double y = -1;
  for (const std::string n : {"screenshoot", "openfrom", "mergermaps", "saveto", "make palette", "analytics"}) {
    auto* b = dynamic_cast<ButtonText*>(Find(panel, n));
    ASSERT_NE(b, nullptr) << n;
    EXPECT_EQ(b->w, 83);
    EXPECT_EQ(b->h, 16);
    EXPECT_GT(b->y, y) << n;
    y = b->y;
  }
  int pictures = 0;
  // The hook only counts, which shows that one click reaches it exactly once.
  Ed().joints.map_picture = [&] { ++pictures; };
  ClickEd("screenshoot");
  EXPECT_EQ(pictures, 1);
  struct Chooser {
    const char* button;
    const char* title;
    std::string start;
  };
  const Chooser choosers[] = {{"openfrom", "Chose map", desk},
                              {"mergermaps", "Chose map", desk},
                              {"saveto", "Save map to...", desk + "map.png"},
                              {"analytics", "ChoseSome", desk}};
  for (const Chooser& c : choosers) {
    ClickEd(c.button);
    auto open = DevEditorWorld::Chooser();
    ASSERT_NE(open, nullptr) << c.button;
    EXPECT_EQ(open->headline, c.title) << c.button;
    EXPECT_EQ(open->path->Text(), c.start) << c.button;
    // The next round asks for the open chooser afresh, so one left standing here could be mistaken
    // for the next button's.
    ClickOn(Find(open.get(), "cancel"));
    EXPECT_EQ(DevEditorWorld::Chooser(), nullptr) << c.button;
  }
  ClickEd("make palette");
  EXPECT_TRUE(FileSystem::IsFile(DevPalette()));
}
