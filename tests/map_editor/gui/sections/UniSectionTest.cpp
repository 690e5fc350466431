#include "map_editor/gui/sections/UniSection.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../EditorWorld.h"
#include "map_editor/gui/sections/StringCase.h"
#include "menu/elements/FilledRect.h"
#include "menu/elements/butts/ButtonText.h"

namespace {
using PanelBase = EditorWorld;

// A panel of a headline (or none) and given blocks, added with the given gaps.
struct BlockPanel : UniSection {
  struct Block {
    double w, h, gap;
  };
  BlockPanel(const std::string& headline, std::vector<Block> blocks) : UniSection(headline), blocks(std::move(blocks)) {}
  std::vector<Block> blocks;
  int builds = 0;
  std::vector<DisplayObjectPtr> added;

 protected:
  void Build() override {
    ++builds;
    added.clear();
    for (const Block& b : blocks) added.push_back(Add(std::make_shared<FilledRect>(b.w, b.h, 0x00FF00), b.gap));
  }
};

uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }
}  // namespace

TEST_F(PanelBase, PanelsStackTheirItemsUnderAYellowHeadlineOnAPlateAtTheRightEdge) {
  auto panel = UniSection::Make<BlockPanel>("ed_bits", std::vector<BlockPanel::Block>{{40, 10, 1}, {60, 8, 3}});
  Bar().keeper->RemoveChildren();
  Bar().keeper->AddChild(panel);
  Steps();
  // Plate, headline, two blocks.
  ASSERT_EQ(panel->NumChildren(), 4);
  auto* head = dynamic_cast<RastTextField*>(panel->GetChildAt(1).get());
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetText(), "Map blocks");
  EXPECT_EQ(head->style.color, 0xFFD400u);
  EXPECT_EQ(head->x, 2);
  EXPECT_EQ(head->y, 1);
  const Rect2 hb = head->GetBounds(panel.get());
  EXPECT_DOUBLE_EQ(panel->added[0]->y, hb.y + hb.height + 1);
  EXPECT_EQ(panel->added[0]->x, 1);
  EXPECT_DOUBLE_EQ(panel->added[1]->y, panel->added[0]->y + 10 + 3);
  // The plate is 2 wider and higher than the items and the panel ends 1 unit from the screen's right edge.
  const Rect2 plate = panel->GetChildAt(0)->GetBounds(panel.get());
  EXPECT_EQ(plate.x, 0);
  EXPECT_EQ(plate.y, 0);
  EXPECT_DOUBLE_EQ(plate.width, 60 + 2);
  EXPECT_DOUBLE_EQ(plate.height, panel->added[1]->y + 8 + 1);
  EXPECT_DOUBLE_EQ(panel->x + plate.width, Game::screen->editor_width - 1);
  EXPECT_EQ(panel->y, 0);
  // Drawn: the plate's colour left of the first block, the screen behind the panel's last unit.
  const Rect2 onscreen = panel->GetBounds();
  const int px = int(onscreen.x + Es() / 2), py = int(onscreen.y + onscreen.height / 2);
  EXPECT_EQ(Rgb(run->h.ReadPixel(px, py)), 0x333333u);
  EXPECT_EQ(Rgb(run->h.ReadPixel(int(onscreen.x + 1.5 * Es()), int(panel->added[1]->GetBounds().y + Es()))), 0x00FF00u);
  EXPECT_NE(Rgb(run->h.ReadPixel(Sys::screen->width - 1, py)), 0x333333u);

  // A rebuild starts over: the same items once, at the same places.
  panel->Shake();
  EXPECT_EQ(panel->builds, 2);
  EXPECT_EQ(panel->NumChildren(), 4);
  EXPECT_DOUBLE_EQ(panel->added[1]->y, panel->added[0]->y + 13);
}

TEST_F(PanelBase, APanelWithoutHeadlineStartsWithItsFirstItemAtY1AndListsHangToItsLeft) {
  auto panel = UniSection::Make<BlockPanel>("", std::vector<BlockPanel::Block>{{30, 5, 4}});
  ASSERT_EQ(panel->NumChildren(), 2);
  EXPECT_EQ(panel->added[0]->y, 1);
  EXPECT_EQ(panel->added[0]->x, 1);
  auto list = std::make_shared<FilledRect>(20, 40, 0);
  panel->AttachLeft(list, 1);
  EXPECT_EQ(list->x, -21);
  EXPECT_EQ(list->y, 1);
  panel->Shake();
  EXPECT_EQ(list->Parent(), nullptr);
  // A sub-heading is white and stands 1 under the item before it, at x 2.
  struct Headed : UniSection {
    DisplayObjectPtr block, head;
    Headed() : UniSection("") {}
    void Build() override {
      block = Add(std::make_shared<FilledRect>(10, 7, 0));
      head = AddHeader("ed_units");
    }
  };
  auto headed = UniSection::Make<Headed>();
  EXPECT_EQ(headed->head->x, 2);
  EXPECT_EQ(headed->head->y, 1 + 7 + 1);
  EXPECT_EQ(static_cast<RastTextField*>(headed->head.get())->style.color, 0xFFFFFFu);
}

TEST_F(PanelBase, DropDownListsFillColumnsOfTheHeightGivenAndSortWithoutRegardToCase) {
  struct Case {
    double hight;
    int names;
    int rows;  // buttons to a column
  } cases[] = {{100, 13, 6}, {100, 6, 6}, {15, 3, 1}, {14, 4, 1}, {0, 3, 1}, {252, 2, 16}};
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (int i = 0; i < c.names; ++i) names.push_back("n" + std::to_string(10 + i));
    StringCase list(names, "", nullptr, c.hight);
    ASSERT_EQ(list.NumChildren(), c.names + 1) << c.hight;
    for (int i = 0; i < c.names; ++i) {
      auto* b = dynamic_cast<ButtonEdF*>(list.GetChildAt(i + 1).get());
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->name, names[size_t(i)]);
      EXPECT_EQ(b->x, 43 * (i / c.rows) + 1) << c.hight << " " << i;
      EXPECT_EQ(b->y, 15 * (i % c.rows) + 1) << c.hight << " " << i;
      EXPECT_EQ(b->w, 42);
      EXPECT_EQ(b->h, 14);
    }
    const int cols = (c.names + c.rows - 1) / c.rows, rows = std::min(c.names, c.rows);
    const Rect2 plate = list.GetChildAt(0)->GetBounds(&list);
    // The buttons span cols x 43 - 1 units across from x 1; the plate 1 more on each side.
    EXPECT_DOUBLE_EQ(plate.width, cols * 43 - 1 + 2) << c.hight;
    EXPECT_DOUBLE_EQ(plate.height, rows * 15 - 1 + 2) << c.hight;
  }
  std::vector<std::string> names = {"grn", "Brk", "ldr"};
  StringCase sorted(names, "grn", nullptr, 100, 20, 10);
  EXPECT_EQ(names, (std::vector<std::string>{"Brk", "grn", "ldr"}));
  EXPECT_EQ(sorted.GetChildAt(1)->name, "Brk");
  EXPECT_EQ(sorted.GetChildAt(1)->y, 1);
  EXPECT_EQ(sorted.GetChildAt(2)->y, 12);
}

TEST_F(PanelBase, TheCurrentNameIsDarkButStillReportsItselfWhenClicked) {
  std::vector<std::string> names = {"grn", "Brk", "ldr"};
  std::vector<std::string> picked;
  auto list = std::make_shared<StringCase>(names, "grn", [&](const std::string& n) { picked.push_back(n); },
                                           Bar().vertical_space);
  list->x = 40;
  list->y = 40;
  Gui().AddChild(list);
  Steps();
  auto* current = static_cast<ButtonEdF*>(list->GetChildAt(2).get());
  auto* other = static_cast<ButtonEdF*>(list->GetChildAt(3).get());
  ASSERT_EQ(current->name, "grn");
  EXPECT_TRUE(current->Enabled());
  // Drawn: the current button's plate dark, the others' grey (a pixel of the plate left of the face).
  const Rect2 cb = current->GetBounds(), ob = other->GetBounds();
  EXPECT_EQ(Rgb(run->h.ReadPixel(int(cb.x + Es()), int(cb.y + cb.height / 2))), 0x1A1A1Au);
  EXPECT_EQ(Rgb(run->h.ReadPixel(int(ob.x + Es()), int(ob.y + ob.height / 2))), 0x404040u);
  ClickOn(current);
  ClickOn(other);
  EXPECT_EQ(picked, (std::vector<std::string>{"grn", "ldr"}));
}
