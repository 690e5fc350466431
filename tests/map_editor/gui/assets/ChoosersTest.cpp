/*
 * Checks the editor's grids and tables for choosing a background, a colour or an episode: where
 * the cells stand, what is drawn in them and what a click hands over. In the two pop-ups a choice
 * calls the callback once and closes the window, while the close button closes it without a call.
 * Pixel checks and clicks are given in an object's own coordinates and turned into screen points,
 * so they hold at whatever scale the editor runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../EditorWorld.h"
#include "map_editor/gui/assets/BackGrndPopUp.h"
#include "map_editor/gui/assets/ChoiseEpisode.h"
#include "map_editor/gui/assets/ColorFsPopUp.h"
#include "playerdata/Season.h"
#include "sys/Disk.h"
#include "sys/SwfStage.h"

namespace {
struct Choosers : EditorWorld {
  // The colour drawn at a point of an object's own space, through the frame the player sees.
  uint32_t Drawn(DisplayObject* o, double lx, double ly) {
    // The frame must be drawn before a pixel is read from it. The point is cut to whole pixels,
    // which is why callers aim at a pixel's middle, such as 5.5.
    Steps();
    Point2 p = o->LocalToGlobal({lx, ly});
    return run->h.ReadPixel(int(p.x), int(p.y));
  }
  void ClickAt(DisplayObject* o, double lx, double ly) {
    Point2 p = o->LocalToGlobal({lx, ly});
    run->h.Click(p.x, p.y);
  }
  DisplayObject* InPop(DisplayObject* pop, const std::string& name) { return Find(pop, name); }
};
}  // namespace

TEST_F(Choosers, TheBackgroundGridStartsWithNoneAndHandsTheChoiceOver) {
  std::vector<std::string> picked;
  auto pop = BackGrndPopUp::Make([&](const std::string& n) { picked.push_back(n); });
  // The shipped previews: both backgrounds and "none", so two columns sized for two rows.
  const std::vector<std::pair<std::string, PicturePtr>> shipped = BackGrndPopUp::ReadPreviews();
  ASSERT_EQ(shipped.size(), 3u);
  // The smallest square that holds the cells: three need 2 by 2, and the ten of the next test need
  // 4 by 4. A cell is one unit smaller than its share, which leaves the gap, so neighbours stand
  // cell_w + 1 apart.
  EXPECT_EQ(pop->columns, 2);
  EXPECT_EQ(pop->cell_w, pop->w / 2 - 1);
  EXPECT_EQ(pop->cell_h, pop->h / 2 - 1);
  DisplayObject* none = InPop(pop.get(), "none");
  ASSERT_NE(none, nullptr);
  EXPECT_DOUBLE_EQ(none->x, 0);
  EXPECT_DOUBLE_EQ(none->y, 0);
  DisplayObject* dusk = InPop(pop.get(), "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk");
  DisplayObject* cave = InPop(pop.get(), "cavewall");
  ASSERT_NE(dusk, nullptr);
  ASSERT_NE(cave, nullptr);
  EXPECT_DOUBLE_EQ(dusk->x, pop->cell_w + 1);
  EXPECT_DOUBLE_EQ(dusk->y, 0);
  EXPECT_DOUBLE_EQ(cave->x, 0);
  EXPECT_DOUBLE_EQ(cave->y, pop->cell_h + 1);
  // Each cell shows its preview: the top-left pixel of the cave's face is the preview's.
  const PicturePtr cave_pic = Sys::disk->OpenPng(Sys::disk->folder_app + "textures/backgrounds/preview/cavewall.png");
  ASSERT_NE(cave_pic, nullptr);
  auto* button = static_cast<ButtonEdF*>(cave);
  // The preview is centred in its button, so its corner lies at half the difference of the sizes.
  // The pixel read from the screen is opaque, hence the alpha added to the expected colour.
  const double fx = button->w / 2.0 - cave_pic->width / 2.0, fy = button->h / 2.0 - cave_pic->height / 2.0;
  EXPECT_EQ(Drawn(cave, fx + 5.5, fy + 5.5), cave_pic->GetPixel32(5, 5) | 0xFF000000u);
  ClickOn(cave);
  EXPECT_EQ(picked, std::vector<std::string>{"cavewall"});
  EXPECT_FALSE(pop->OnStage());
  // The test still holds the window, so this shows that closing it empties the list without
  // waiting for the object to be destroyed.
  EXPECT_TRUE(pop->previews.empty());
  // The close button hands nothing over.
  pop = BackGrndPopUp::Make([&](const std::string& n) { picked.push_back(n); });
  ClickOn(InPop(pop.get(), "close"));
  EXPECT_FALSE(pop->OnStage());
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(Choosers, TenPreviewsMakeFourColumnsAndRows) {
  auto pop = BackGrndPopUp::Make(nullptr);
  // Replaces the shipped previews; Shake then lays the grid out again from the list. "none" is
  // added last on purpose, as it must still take the first cell.
  pop->previews.clear();
  for (int i = 0; i < 9; ++i) pop->previews.emplace_back("back" + std::to_string(i), std::make_shared<Picture>(8, 8, 0xFF00FF00u));
  pop->previews.emplace_back("none", std::make_shared<Picture>(8, 8, 0xFFFF0000u));
  pop->Shake();
  EXPECT_EQ(pop->columns, 4);
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "none")->x, 0);
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "back0")->x, pop->cell_w + 1);
  // With "none" as cell 0, back2 is cell 3, the last of the first row. back3 is cell 4 and starts
  // the second row, and back8 is cell 9, in the third.
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "back2")->x, 3 * (pop->cell_w + 1));
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "back3")->x, 0);  // the next row
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "back3")->y, pop->cell_h + 1);
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "back8")->y, 2 * (pop->cell_h + 1));
  // Without a preview named "none" its cell still comes first and shows the name.
  pop->previews.pop_back();
  pop->Shake();
  ASSERT_NE(InPop(pop.get(), "none"), nullptr);
  EXPECT_DOUBLE_EQ(InPop(pop.get(), "none")->x, 0);
  // Nine previews are left, which would fit three columns; the cell for "none" still counts as the
  // tenth and keeps the fourth.
  EXPECT_EQ(pop->columns, 4);
}

TEST_F(Choosers, TheColourTableHandsOverThePixelUnderThePointer) {
  struct Case {
    const char* table;
  } cases[] = {{"colorpick"}, {"colorpicksky"}, {"colorpickambi"}};
  for (const Case& c : cases) {
    const PicturePtr table = Sys::disk->OpenPicture(std::string("textures/editor/") + c.table + ".png");
    ASSERT_NE(table, nullptr) << c.table;
    // Two opposite corners and a point in the second row: a wrong scale or an offset by one pixel
    // shows at the edges first. A choice closes the window, so a new one is made for each point.
    for (auto [px, py] : {std::pair{0, 0}, {table->width - 1, table->height - 1}, {table->width / 2, 1}}) {
      std::vector<uint32_t> got;
      auto pop = ColorFsPopUp::Make([&](uint32_t colour) { got.push_back(colour); }, c.table);
      ASSERT_NE(pop->picture, nullptr);
      // Stretched over the whole content area.
      EXPECT_NEAR(pop->picture->Width(), pop->w, 1e-9);
      EXPECT_NEAR(pop->picture->Height(), pop->h, 1e-9);
      ClickAt(pop->picture.get(), px + 0.5, py + 0.5);
      ASSERT_EQ(got.size(), 1u) << c.table;
      // The callback gets the colour without its alpha byte.
      EXPECT_EQ(got[0], table->GetPixel32(px, py) & 0xFFFFFF) << c.table << " " << px << "," << py;
      EXPECT_FALSE(pop->OnStage());
    }
  }
  // The ambient table starts with white: no light map.
  EXPECT_EQ(Sys::disk->OpenPicture("textures/editor/colorpickambi.png")->GetPixel32(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  // The close button hands no colour over; a missing table shows nothing to click.
  int calls = 0;
  auto pop = ColorFsPopUp::Make([&](uint32_t) { ++calls; }, "colorpicksky");
  ClickOn(InPop(pop.get(), "close"));
  EXPECT_FALSE(pop->OnStage());
  // The window still opens when the table is not found, but stays empty, so the test has to take
  // it off the stage itself.
  pop = ColorFsPopUp::Make([&](uint32_t) { ++calls; }, "nosuchtable");
  EXPECT_EQ(pop->picture, nullptr);
  EXPECT_EQ(pop->keeper->NumChildren(), 0);
  pop->RemoveFromParent();
  EXPECT_EQ(calls, 0);
}

TEST_F(Choosers, TheEpisodeGridMarksTheOpenEpisodeAndTheMapsThatExist) {
  Season season("season_7", false);
  for (int n = 1; n <= 3; ++n) season.episodes[size_t(n)] = true;
  Ed().season = "season_7";
  // Episode 2 is both open and among the existing maps 1 to 3, so the loop below also checks that
  // the open colour wins.
  Ed().episode = 2;
  std::vector<std::string> picked;
  auto grid = std::make_shared<ChoiseEpisode>([&](const std::string& n) { picked.push_back(n); }, season);
  // The grid is built directly here, so the test gives it the editor's scale, puts it on the
  // overlay and removes it at the end.
  grid->scale_x = grid->scale_y = Es();
  grid->x = 300;
  grid->y = 200;
  Swf().overlay->AddChild(grid);
  for (int n = 1; n <= 16; ++n) {
    auto* b = dynamic_cast<ButtonEdF*>(Find(grid.get(), "e@" + std::to_string(n)));
    ASSERT_NE(b, nullptr) << n;
    // Four to a row, 17 units apart: e@6 has index 5 and stands at x = 17, y = 17.
    EXPECT_DOUBLE_EQ(b->x, ((n - 1) % 4) * 17);
    EXPECT_DOUBLE_EQ(b->y, ((n - 1) / 4) * 17);
    const uint32_t want = n == 2 ? ChoiseEpisode::OPEN : n <= 3 ? ButtonEdF::UP : ChoiseEpisode::NO_MAP;
    EXPECT_EQ(Drawn(b, 1.5, 8), 0xFF000000u | want) << n;
  }
  ClickOn(Find(grid.get(), "e@9"));
  EXPECT_EQ(picked, std::vector<std::string>{"e@9"});
  // Episode 2 of another season is not the one being edited.
  Season other("season_8", false);
  // The edited season is still season_7, so the matching number 2 is not enough to mark the
  // episode as open.
  EXPECT_EQ(ChoiseEpisode::Colour(other, 2), ChoiseEpisode::NO_MAP);
  grid->RemoveFromParent();
}
