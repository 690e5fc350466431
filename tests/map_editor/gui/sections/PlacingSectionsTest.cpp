/*
 * Works the bits, units and light panels by clicks and checks what the editor keeps of each
 * choice: pack, item, tool and section, or the type and colour of a light. For bits and units a
 * click on the field follows, to prove that the chosen thing is really placed. Pickers are
 * compared with the catalogue's groups name by name, in order. Choosing another pack rebuilds the
 * panel, so pointers to a panel or its parts must be fetched again afterwards. The light test also
 * reads pixels back from the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../EditorWorld.h"
#include "amap/Light.h"
#include "amap/Unit.h"
#include "map_editor/DataKeep.h"
#include "map_editor/gui/assets/BitsTileChoise.h"
#include "map_editor/gui/assets/ColorPicker.h"
#include "map_editor/gui/assets/UnitTileChoise.h"
#include "map_editor/gui/sections/BitChoiseSection.h"
#include "map_editor/gui/sections/LightSection.h"
#include "map_editor/gui/sections/StringCase.h"
#include "map_editor/gui/sections/UnitChoiseSection.h"
#include "map_editor/gui/topsets/DefaultTools.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "menu/elements/butts/OnsiButton.h"
#include "sys/Disk.h"

namespace {
using Sections = EditorWorld;

// Gives the first child of the keeper that is a T, or null when another section is shown. The raw
// pointer does not keep the panel alive, so it must not be used after a rebuild.
template <class T>
T* PanelOf(EditorWorld& w) {
  for (const auto& c : w.Bar().keeper->Children())
    if (auto* p = dynamic_cast<T*>(c.get())) return p;
  return nullptr;
}
template <class T>
T* ChildOf(DisplayContainer* parent) {
  // Null passes through, so a search inside a panel that was not found gives null instead of a
  // crash.
  if (!parent) return nullptr;
  for (const auto& c : parent->Children())
    if (auto* p = dynamic_cast<T*>(c.get())) return p;
  return nullptr;
}
std::vector<std::string> CellNames(const Sprite& picker) {
  std::vector<std::string> names;
  for (const auto& c : picker.Children()) names.push_back(c->name);
  return names;
}
std::vector<std::string> GroupNames(const std::string& pack, bool units) {
  std::vector<std::string> names;
  if (units) {
    // Units without a name are left out, so the picker is expected to have no cell for them; bits
    // are taken as they are.
    for (const UnitPtr& u : Game::editor->data->unit_groups[pack])
      if (!u->name.empty()) names.push_back(u->name);
  } else {
    for (const BitPtr& b : Game::editor->data->bit_groups[pack]) names.push_back(b->name);
  }
  return names;
}
}  // namespace

TEST_F(Sections, TheBitsPanelShowsItsPackAndItsBitsAndSwitchesPacksThroughTheList) {
  auto* panel = PanelOf<BitChoiseSection>(*this);
  ASSERT_NE(panel, nullptr) << "a first start shows the bits section";
  EXPECT_EQ(Rec().bit_group, "brk");
  ButtonEdF* pack = EdButton("brk");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->w, 83);
  EXPECT_EQ(pack->h, 16);
  auto* picker = ChildOf<BitsTileChoise>(panel);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(CellNames(*picker), GroupNames("brk", false));
  for (int k = 0; k < picker->NumChildren(); ++k) {
    auto* cell = dynamic_cast<OnsiButton*>(picker->GetChildAt(k).get());
    ASSERT_NE(cell, nullptr);
    // Four cells to a row, 21 pixels apart: cell 5 is in column 1 of row 1, at x 21 and y 21.
    EXPECT_EQ(cell->x, (k % 4) * 21);
    EXPECT_EQ(cell->y, (k / 4) * 21);
  }
  // The pack list hangs at the panel's left in the height under the top row.
  ClickOn(pack);
  auto* list = ChildOf<StringCase>(panel);
  ASSERT_NE(list, nullptr);
  // Its right edge ends one pixel left of the panel: a list 83 wide stands at x -84.
  EXPECT_DOUBLE_EQ(list->x, -list->Width() - 1);
  EXPECT_EQ(list->y, 1);
  // One child of the list is not a pack button, hence the minus one.
  EXPECT_EQ(list->NumChildren() - 1, int(Ed().data->bit_pack_array.size()));
  ClickOn(pack);
  EXPECT_EQ(std::count_if(panel->Children().begin(), panel->Children().end(),
                          [](const DisplayObjectPtr& c) { return dynamic_cast<StringCase*>(c.get()) != nullptr; }),
            1)
      << "a second click shows one list";
  // Fetched again, as the second click may have put a new list in place of the old one.
  list = ChildOf<StringCase>(panel);
  ClickOn(Find(list, "wls"));
  EXPECT_EQ(Rec().bit_group, "wls");
  panel = PanelOf<BitChoiseSection>(*this);
  EXPECT_EQ(ChildOf<StringCase>(panel), nullptr) << "the rebuilt panel closed the list";
  EXPECT_NE(EdButton("wls"), nullptr);
  EXPECT_EQ(CellNames(*ChildOf<BitsTileChoise>(panel)), GroupNames("wls", false));
  // Pixels: the chooser's first cell shows the bit's icon on the screen.
  Steps();
  auto* first = ChildOf<BitsTileChoise>(panel)->GetChildAt(0).get();
  const Rect2 b = first->GetBounds();
  EXPECT_NE(run->h.ReadPixel(int(b.x + b.width / 2), int(b.y + b.height / 2)) & 0xFFFFFF, 0x404040u);
}

TEST_F(Sections, APackTheCatalogueLacksFallsBackToGrnAndTheNextBuildShowsIt) {
  Rec().bit_group = "gone";
  Bar().SetSection("bits");
  auto* panel = PanelOf<BitChoiseSection>(*this);
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(EdButton("gone"), nullptr) << "the pack button still reads the stored name";
  EXPECT_EQ(CellNames(*ChildOf<BitsTileChoise>(panel)), GroupNames("grn", false));
  EXPECT_EQ(Rec().bit_group, "grn");
  // The first build made its button from the stored name before "grn" replaced it, so only a
  // second build can show the new name.
  panel->Shake();
  EXPECT_NE(EdButton("grn"), nullptr);
  EXPECT_EQ(EdButton("gone"), nullptr);
}

TEST_F(Sections, PickingABitChoosesItAndTheAddToolEvenAfterADoorTool) {
  Rec().bit_group = "wls";
  Bar().SetSection("bits");
  Bar().SetTool("door");
  // Written straight into the record, without SetSection, so the bits panel stays up while the
  // record names another section. Picking a bit has to put that right.
  Rec().section = "rooms";  // as the door tools leave it
  auto* picker = ChildOf<BitsTileChoise>(PanelOf<BitChoiseSection>(*this));
  ASSERT_NE(picker, nullptr);
  ClickOn(Find(picker, "wls.steel"));
  EXPECT_EQ(Rec().bit, "wls.steel");
  EXPECT_EQ(Rec().bit_group, "wls");
  EXPECT_EQ(Rec().cursor, "add");
  EXPECT_EQ(Rec().section, "bits");
  EXPECT_FALSE(EdButton("add")->Enabled()) << "the tool strip shows it";
  // And the next field click places it, on the chosen layer or, being solid, on layer 4.
  Ed().z = 0;
  Drag(400, 400, 400, 400);
  // Screen to cell: divide by the zoom, add the scroll, divide by 16. At zoom 2 without scroll,
  // 400 gives 200, then 12.5, so cell 12. The floor matters left of zero, where -0.5 must become
  // -1 and a plain cast would give 0.
  const double zoom = R().scale;
  const int cx = int(std::floor((400 / zoom + Ed().rec_pixels.x) / 16));
  const int cy = int(std::floor((400 / zoom + Ed().rec_pixels.y) / 16));
  ASSERT_NE(M().GetMapBit(cx, cy, 4), nullptr);
  EXPECT_EQ(M().GetMapBit(cx, cy, 4)->bit->name, "wls.steel");
}

TEST_F(Sections, TheUnitsPanelPicksAUnitAndTheToolWithoutRedrawingTheStrip) {
  Key(51);
  auto* panel = PanelOf<UnitChoiseSection>(*this);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rec().unit_section, "basic");
  ASSERT_NE(EdButton("basic"), nullptr);
  ClickEd("basic");
  auto* list = ChildOf<StringCase>(panel);
  ASSERT_NE(list, nullptr);
  ClickOn(Find(list, "bodys"));
  EXPECT_EQ(Rec().unit_section, "bodys");
  panel = PanelOf<UnitChoiseSection>(*this);
  auto* picker = ChildOf<UnitTileChoise>(panel);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(CellNames(*picker), GroupNames("bodys", true));
  // Another tool is armed first, so that "add" afterwards can only come from picking the unit.
  Bar().SetTool("remove");
  ClickOn(Find(picker, "zombie"));
  EXPECT_EQ(Rec().unit, "zombie");
  EXPECT_EQ(Rec().cursor, "add");
  EXPECT_FALSE(EdButton("remove")->Enabled()) << "the strip is not redrawn";
  Drag(500, 400, 500, 400);
  ASSERT_EQ(R().units.size(), 1u);
  EXPECT_EQ(R().units[0]->name, "zombie");
  // A pack the catalogue lacks shows "basic", and stores it.
  Rec().unit_section = "gone";
  Bar().SetSection("units");
  EXPECT_EQ(Rec().unit_section, "basic");
}

TEST_F(Sections, TheLightPanelSetsTheTypeAndColourOfNewLightsOrOfTheSelectedOne) {
  Key(52);
  auto* panel = PanelOf<LightSection>(*this);
  ASSERT_NE(panel, nullptr);
  auto* row = panel->row.get();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(dynamic_cast<ButtonEdF*>(Find(row, "lgt_omni"))->Enabled());
  auto* picker = ChildOf<ColorPicker>(panel);
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(picker->table, nullptr) << "textures/editor/colorlight.png";
  // As wide as the panel was and as high as the space left under it, less 16.
  const Rect2 rb = row->GetBounds(panel);
  EXPECT_NEAR(picker->table->Width(), rb.x + rb.width - 1, 1e-9);
  const Rect2 head = panel->GetChildAt(1)->GetBounds(panel);
  // The space used is counted from the top of the headline to the bottom of the row. With 400 in
  // all and 120 used, the table is 400 - 120 - 16 = 264 high.
  EXPECT_NEAR(picker->table->Height(), Bar().vertical_space - (rb.y + rb.height - head.y) - 16, 1e-9);
  EXPECT_DOUBLE_EQ(picker->y, rb.y + rb.height + 2);

  // No light selected: a type and a colour go to the next light only.
  ClickOn(Find(row, "lgt_rect_ff"));
  EXPECT_EQ(Ed().light_type, Light::rect_ff);
  EXPECT_FALSE(dynamic_cast<ButtonEdF*>(Find(row, "lgt_rect_ff"))->Enabled());
  EXPECT_TRUE(dynamic_cast<ButtonEdF*>(Find(row, "lgt_omni"))->Enabled());
  const Picture& table = *picker->table->picture;
  const int px = table.width - 1, py = 0;  // the white corner of the grey column
  // The half pixel aims at the middle of a table pixel, so that rounding cannot slip to a
  // neighbour.
  const Point2 at = picker->table->LocalToGlobal({px + 0.5, py + 0.5});
  const int row_y = table.height / 2;
  const Point2 red = picker->table->LocalToGlobal({0.5, row_y + 0.5});
  run->h.Click(red.x, red.y);
  const uint32_t picked = table.GetPixel32(0, row_y) & 0xFFFFFF;
  EXPECT_EQ(Ed().light_color, picked);
  // Drawn through the renderer, the table shows that colour there.
  Steps();
  EXPECT_EQ(run->h.ReadPixel(int(red.x), int(red.y)) & 0xFFFFFF, picked);

  // A selected light takes both; a colour then leaves the colour of new lights alone.
  R().light = 0x101010;
  auto light = std::make_shared<Light>(Light::omni, 0, 0, 0, 0x00FF00);
  R().lights.push_back(light);
  Gui().Scale(0, true);
  Ed().SetOns(light);
  ClickOn(Find(row, "lgt_spot_lg"));
  EXPECT_EQ(light->type, Light::spot_lg);
  // Unlike the colour, the type chosen for a selected light also becomes the type of new lights.
  EXPECT_EQ(Ed().light_type, Light::spot_lg);
  run->h.Click(at.x, at.y);
  EXPECT_EQ(light->color, table.GetPixel32(px, py) & 0xFFFFFF);
  EXPECT_EQ(Ed().light_color, picked);
  // The light map shows the new colour: the pixel at the light is lit in it, not in the old green.
  Steps();
  const Point2 lit = View().LocalToGlobal({8, 0});
  const uint32_t c = run->h.ReadPixel(int(lit.x), int(lit.y));
  // Red tells the colours apart: the old green has none and the ambient 0x101010 holds only 0x10,
  // so more than 0x20 must come from the new white.
  EXPECT_GT((c >> 16) & 0xFF, 0x20u) << std::hex << c;
}
