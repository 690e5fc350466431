#include "menu/elements/butts/ButtonEdF.h"

#include <gtest/gtest.h>

#include "../../../map_editor/EditorWorld.h"
#include "amap/Bit.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "menu/elements/butts/ButtonColor.h"
#include "menu/elements/butts/ButtonText.h"
#include "menu/elements/butts/OnsiButton.h"
#include "menu/elements/butts/StrokeCircle.h"

namespace {
// The editor's buttons on the editor's GUI root, at the editor scale.
struct EditorButtons : EditorWorld {
  std::vector<std::string> calls;
  ButtonEdF::Function Record() {
    return [this](const std::string& n) { calls.push_back(n); };
  }
  template <class B>
  std::shared_ptr<B> Show(std::shared_ptr<B> b, double x, double y) {
    b->x = x;
    b->y = y;
    Gui().AddChild(b);
    return b;
  }
  // A picker visual of a bare bit whose icon is a w x h picture of one colour.
  DisplayObjectPtr BitIcon(int id, int w, int h, uint32_t argb) {
    auto bit = std::make_shared<Bit>();
    bit->id = id;
    bit->name = "icon" + std::to_string(id);
    Bit::BitsBitmaps[std::to_string(id) + "_15_0"] = std::make_shared<Picture>(w, h, argb);
    return std::make_shared<VMapBit>(nullptr, bit);
  }
  uint32_t Screen(double gx, double gy) { return run->h.ReadPixel(int(gx * Es()), int(gy * Es())); }
};

// A state's bounds in the button's space (a state not shown has no parent).
Rect2 StateBounds(const DisplayObjectPtr& state) {
  Rect2 b = state->LocalBounds();
  return {state->x + b.x, state->y + b.y, b.width, b.height};
}
Rect2 FaceOf(const DisplayObjectPtr& state) {
  auto* s = static_cast<Sprite*>(state.get());
  return s->GetChildAt(1)->GetBounds(s);
}
}  // namespace

TEST_F(EditorButtons, APickerCellShrinksALargeIconAndShowsItWholeOnHover) {
  auto cell = Show(std::make_shared<OnsiButton>(BitIcon(9001, 30, 30, 0xFF00FF00), Record()), 100, 100);
  EXPECT_TRUE(cell->show);
  EXPECT_DOUBLE_EQ(cell->face_scale, 0.6);
  Rect2 up = FaceOf(cell->up_state);
  EXPECT_DOUBLE_EQ(up.width, 18);
  EXPECT_DOUBLE_EQ(up.x, 1);
  EXPECT_DOUBLE_EQ(cell->hit_area->Width(), 20);
  // The over plate: 34 x 34 in 0x808080, its right edge on the button's, the icon whole on it.
  Rect2 over = StateBounds(cell->over_state);
  EXPECT_DOUBLE_EQ(over.width, 34);
  EXPECT_DOUBLE_EQ(over.x + over.width, 20);
  EXPECT_DOUBLE_EQ(over.y, 0);
  EXPECT_DOUBLE_EQ(FaceOf(cell->over_state).width, 30);
  // Seen through the drawing pass: nothing left of the cell at rest, the plate and icon on hover.
  Steps();
  EXPECT_NE(Screen(90, 110), 0xFF808080u);
  run->h.PointerMove(110 * Es(), 110 * Es());
  Steps();
  EXPECT_EQ(Screen(88, 101), 0xFF808080u);
  EXPECT_EQ(Screen(90, 110), 0xFF00FF00u);
  EXPECT_EQ(Gui().GetChildAt(Gui().NumChildren() - 1), cell);  // raised over its neighbours
  EXPECT_EQ(cell->name, "");

  // A small icon keeps its size and gets no enlarged face.
  auto small = Show(std::make_shared<OnsiButton>(BitIcon(9002, 10, 10, 0xFF0000FF), Record()), 140, 100);
  EXPECT_FALSE(small->show);
  EXPECT_DOUBLE_EQ(StateBounds(small->over_state).width, 20);
  EXPECT_DOUBLE_EQ(FaceOf(small->up_state).width, 10);
  small->name = "icon9002";
  ClickOn(small.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"icon9002"}));
}

TEST_F(EditorButtons, TextFacesComeFromEditorPicturesOrPhrasesAndShrinkToFit) {
  auto icon = Show(std::make_shared<ButtonEdF>("save", Record()), 100, 100);
  EXPECT_NE(dynamic_cast<Bitmap*>(icon->face.get()), nullptr);  // gui/editor/save.png
  auto text = Show(std::make_shared<ButtonEdF>("ed_stay", Record()), 120, 100);
  auto* field = dynamic_cast<RastTextField*>(text->face.get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "Stay");  // the phrase of the name
  EXPECT_EQ(text->name, "ed_stay");
  EXPECT_DOUBLE_EQ(text->face->Width(), 14);  // wider than 14: shrunk to 14 on every face
  EXPECT_DOUBLE_EQ(FaceOf(text->over_state).width, 14);
  EXPECT_DOUBLE_EQ(FaceOf(text->down_state).width, 14);
  ClickOn(text.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"ed_stay"}));
  // A real name replaces the text's.
  auto named = std::make_shared<ButtonEdF>("save", Record(), 1, 1, 1, "keep_it");
  EXPECT_EQ(named->name, "keep_it");
}

TEST_F(EditorButtons, TextAndColourButtonsChooseTheirColours) {
  auto plain = Show(std::make_shared<ButtonText>("ed_leave", "", Record(), 40, 20), 100, 100);
  auto tinted = Show(std::make_shared<ButtonText>("ed_leave", "go", Record(), 40, 20, 0x202020, 0xAA0000), 100, 130);
  auto swatch = Show(std::make_shared<ButtonColor>("red", Record(), 0xD21E1E, 60, 16), 100, 160);
  EXPECT_EQ(plain->name, "ed_leave");
  EXPECT_EQ(tinted->name, "go");
  Rect2 face = FaceOf(swatch->up_state);
  EXPECT_DOUBLE_EQ(face.width, 58);
  EXPECT_DOUBLE_EQ(face.height, 14);
  Steps();
  EXPECT_EQ(Screen(100.5, 161.5), 0xFF000000u | 0xD21E1E);  // the up plate is the colour itself
  EXPECT_EQ(Screen(100.5, 101.5), 0xFF404040u);
  EXPECT_EQ(Screen(100.5, 131.5), 0xFF202020u);
  // Pressed: the given over colour, or the default pressed colour without one.
  for (auto [b, colour] : {std::pair{plain.get(), 0x1A1A1Au}, {tinted.get(), 0xAA0000u}}) {
    Rect2 r = b->GetBounds();
    run->h.PointerMove(r.x + 2, r.y + 4);
    run->h.PointerDown(r.x + 2, r.y + 4);
    Steps();
    EXPECT_EQ(run->h.ReadPixel(int(r.x + 2), int(r.y + 4)), 0xFF000000u | colour);
    run->h.PointerUp(r.x + 2, r.y + 4);
    Steps();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"ed_leave", "go"}));
}

TEST_F(EditorButtons, ADisabledButtonIgnoresThePointerAndShieldsTheField) {
  int map_clicks = 0;
  Ed().joints.map_click = [&](const Rect2&, const Rect2&) { ++map_clicks; };
  auto off = Show(std::make_shared<ButtonEdF>("play", Record(), 0x1A1A1A, 1, 1, "", 16, 16, false), 200, 150);
  Steps();
  const uint32_t rest = Screen(200.5, 152);
  run->h.PointerMove(205 * Es(), 155 * Es());
  Steps();
  EXPECT_EQ(Screen(200.5, 152), rest);
  EXPECT_EQ(off->CurrentState(), SimpleButton::State::UP);
  ClickOn(off.get());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(map_clicks, 0);
  // Taken off the stage, a button drops its function.
  auto on = Show(std::make_shared<ButtonEdF>("play", Record()), 220, 150);
  on->RemoveFromParent();
  EXPECT_FALSE(on->onClick);
  on->Click();
  EXPECT_TRUE(calls.empty());
}

TEST_F(EditorButtons, AStrokeCircleIsAnOutlineThatTakesNoPointer) {
  auto ring = std::make_shared<StrokeCircle>(10, 10, 8, 0xD21E1E, 2);
  EXPECT_FALSE(ring->touchable);
  ASSERT_EQ(ring->Commands().size(), 1u);
  EXPECT_EQ(ring->Commands()[0].fill, 0u);
  EXPECT_EQ(ring->Commands()[0].line, 0xFFD21E1Eu);
  EXPECT_EQ(ring->Commands()[0].thickness, 2);
}
