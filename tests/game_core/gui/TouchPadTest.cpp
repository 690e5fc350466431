#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/star/CCField.h"
#include "game_core/gui/star/TouchInputs.h"
#include "game_core/gui/swf_pops/BasicPause.h"
#include "game_core/gui/swf_pops/IngamePopMenu.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "playerdata/User.h"
#include "sys/Pixmage.h"
#include "sys/ScreenGame.h"
#include "game_core/gui/GuiRound.h"

namespace {
// A floor with an area around the hero's place whose action leaves a mark.
std::string PadYard() {
  MapText m;
  gui_test::Floor(m).Trigger("on_action=map rv acted yes", 80, 80, 48, 48);
  return m.Text();
}

// The direction a unit moves in, as the pad bits: left 1, down 2, right 4, up 8.
int Code(const Unit& u) {
  return (u.h_move < 0 ? 1 : 0) | (u.v_move > 0 ? 2 : 0) | (u.h_move > 0 ? 4 : 0) | (u.v_move < 0 ? 8 : 0);
}

class Pad : public ::testing::Test {
 protected:
  RoundRun r{RoundRun::Options{true}};
  void Start(bool touch) {
    gui_test::Start(r, PadYard(), [touch](Settings& s) { s.touch_input = touch; });
  }
  TouchInputs& Controls() { return *r.Round().gui->Controls(); }
  PlayerLogic& P() { return *r.L().player_logic; }
  Unit& Hero() { return *P().mainunit; }
  Pixmage& Control(int id) {
    for (auto& p : Controls().pads)
      if (p->id == id) return *p;
    return *Controls().pause;
  }
  // A stage point at a spot of a control, in the control's own units.
  Point2 At(int id, double lx, double ly) { return Control(id).LocalToGlobal({lx, ly}); }
  Point2 Middle(int id) {
    Rect2 b = Control(id).LocalBounds();
    return At(id, b.width / 2, b.height / 2);
  }
  void Touch(long long finger, TouchPhase ph, Point2 p) {
    r.H().Touch(finger, ph, p.x, p.y);
    r.Run(1);
  }
  // Empties most of the hero's magazine; Reloaded tells whether a reload filled it since.
  void Shoot() {
    Hero().w = std::make_shared<FieldWeapon>("lgun");
    Hero().w->bullets_count = 1;
  }
  bool Reloaded() { return Hero().w && Hero().w->bullets_count == Hero().w->weapon->bullets_in_case; }
  std::string Rv(const std::string& k) {
    auto it = r.L().round_vars.find(k);
    return it == r.L().round_vars.end() ? "" : it->second;
  }
};
}  // namespace

TEST(PadStick, SectorsByTheVectorFromTheCentre) {
  const double pi = std::acos(-1.0);
  struct Case {
    double degrees;
    int sector;
  } cases[] = {{0, 0},     {22.5, 1},   {-22.5, 0},  {45, 1},    {67.5, 2},   {90, 2},    {112.5, 3}, {135, 3},
               {157.5, 4}, {180, 4},    {-180, 4},   {-157.5, 5}, {-135, 5}, {-112.5, 6}, {-90, 6},   {-67.5, 7},
               {-45, 7},   {-22.6, 7},  {22.4, 0}};
  for (const Case& c : cases) {
    const double a = c.degrees * pi / 180;
    EXPECT_EQ(TouchInputs::Sector(20 * std::cos(a), 20 * std::sin(a)), c.sector) << c.degrees;
  }
  EXPECT_EQ(TouchInputs::Sector(8, 0), -1);  // 8 units or closer keeps the last direction
  EXPECT_EQ(TouchInputs::Sector(0, -8.01), 6);
}

TEST_F(Pad, TheStickSteersByItsSectorsKeepsTheLastOneNearTheCentreAndStopsWhenLifted) {
  Start(true);
  ASSERT_EQ(Controls().pads.size(), 6u);
  ASSERT_EQ(Controls().mouse, nullptr);
  const double c = TouchInputs::STICK_CENTRE;
  struct Step {
    double dx, dy;
    int code;
  } steps[] = {{20, 0, 4}, {20, 20, 4 | 2}, {0, 20, 2}, {-20, 20, 1 | 2}, {-20, 0, 1},
               {-20, -20, 1 | 8}, {0, -20, 8}, {20, -20, 4 | 8}, {3, 4, 4 | 8}};  // the last within 8 units
  Touch(7, TouchPhase::BEGIN, At(TouchInputs::WASD, c + 20, c));
  for (const Step& s : steps) {
    Touch(7, TouchPhase::MOVE, At(TouchInputs::WASD, c + s.dx, c + s.dy));
    EXPECT_EQ(Code(Hero()), s.code) << s.dx << "," << s.dy;
  }
  // Slid off the stick, the finger still steers by where it is.
  Touch(7, TouchPhase::MOVE, At(TouchInputs::WASD, c - 200, c + 10));
  EXPECT_EQ(Code(Hero()), 1);
  Touch(7, TouchPhase::END, At(TouchInputs::WASD, c - 200, c + 10));
  EXPECT_EQ(Code(Hero()), 0);
}

TEST_F(Pad, ButtonsWorkThePlayerLogicWithSeveralFingersAtOnce) {
  Start(true);
  Touch(1, TouchPhase::BEGIN, Middle(TouchInputs::FIRE));
  Touch(2, TouchPhase::BEGIN, Middle(TouchInputs::JUMP));
  EXPECT_TRUE(Hero().fire);
  EXPECT_TRUE(Hero().jump);
  Touch(3, TouchPhase::BEGIN, At(TouchInputs::WASD, 60, 31));
  EXPECT_EQ(Code(Hero()), 4);
  Touch(1, TouchPhase::MOVE, Middle(TouchInputs::JUMP));  // moving changes nothing
  EXPECT_TRUE(Hero().fire);
  Touch(1, TouchPhase::END, Middle(TouchInputs::FIRE));
  EXPECT_FALSE(Hero().fire);
  EXPECT_TRUE(Hero().jump);
  Touch(2, TouchPhase::END, Middle(TouchInputs::JUMP));
  EXPECT_FALSE(Hero().jump);
  Shoot();
  Touch(4, TouchPhase::BEGIN, Middle(TouchInputs::R));
  EXPECT_TRUE(Reloaded());
  Touch(4, TouchPhase::END, Middle(TouchInputs::R));
  EXPECT_FALSE(Hero().reload);
  Touch(5, TouchPhase::BEGIN, Middle(TouchInputs::E));
  Touch(5, TouchPhase::END, Middle(TouchInputs::E));
  EXPECT_EQ(Rv("acted"), "yes");
  const int id = P().current_uman_id;
  Touch(6, TouchPhase::BEGIN, Middle(TouchInputs::Q));
  EXPECT_NE(P().current_uman_id, id);
  Touch(6, TouchPhase::END, Middle(TouchInputs::Q));
  // The pause button pauses; while paused the controls are hidden and take no touch.
  Touch(8, TouchPhase::BEGIN, Middle(TouchInputs::ESC));
  Touch(8, TouchPhase::END, Middle(TouchInputs::ESC));
  EXPECT_EQ(r.L().condition, 1);
  EXPECT_TRUE(IngamePopMenu::Open());
  EXPECT_EQ(Controls().alpha, 0);
  EXPECT_FALSE(Controls().touchable);
  Touch(9, TouchPhase::BEGIN, Middle(TouchInputs::FIRE));
  Touch(9, TouchPhase::END, Middle(TouchInputs::FIRE));
  EXPECT_EQ(r.L().condition, 1);
  // The mouse is the first finger: one press on the pad is one touch of it.
  r.L().BackButton();
  EXPECT_EQ(r.L().condition, 0);
  Point2 f = Middle(TouchInputs::FIRE);
  r.H().PointerMove(f.x, f.y);
  r.H().PointerDown(f.x, f.y);
  r.Run(1);
  EXPECT_TRUE(Hero().fire);
  r.H().PointerUp(f.x, f.y);
  r.Run(1);
  EXPECT_FALSE(Hero().fire);
  // A click on the switch button moves on by one hero, and one on the pause button pauses (twice would
  // switch twice, or pause and resume).
  const int before = P().current_uman_id;
  Point2 q = Middle(TouchInputs::Q);
  r.H().Click(q.x, q.y);
  r.Run(1);
  EXPECT_EQ(P().current_uman_id, (before + 1) % 3);
  Point2 esc = Middle(TouchInputs::ESC);
  r.H().Click(esc.x, esc.y);
  r.Run(1);
  EXPECT_EQ(r.L().condition, 1);
}

TEST_F(Pad, PadsStandWhereTheSettingsPutThemAndUnsetPlacesGetTheirDefaults) {
  Start(true);
  Settings& s = Game::user->settings;
  s.fire_pl_x = 1;
  s.fire_pl_y = 1;
  s.wasd_pl_x = 1.5;  // not a place: the stick goes back to its default, bottom-left
  s.wasd_pl_y = 0.2;
  s.jump_pl_x = -10;  // the record's unset value
  r.Round().gui->InitRound();
  const ScreenGame& sg = *Game::screen;
  Pixmage& fire = Control(TouchInputs::FIRE);
  EXPECT_DOUBLE_EQ(fire.x + fire.Width(), sg.gui_width - 1);
  EXPECT_DOUBLE_EQ(fire.y + fire.Height(), sg.gui_height - 1);
  Pixmage& stick = Control(TouchInputs::WASD);
  EXPECT_EQ(s.wasd_pl_x, 0);
  EXPECT_EQ(s.wasd_pl_y, 1);
  EXPECT_DOUBLE_EQ(stick.x, 1);
  EXPECT_DOUBLE_EQ(stick.y + stick.Height(), sg.gui_height - 1);
  EXPECT_EQ(s.jump_pl_x, 1);
  EXPECT_GE(s.jump_pl_y, 0);
  EXPECT_LE(s.jump_pl_y, 1);
  // Every pad lies inside the GUI area, the pause button in the top-right corner above them.
  for (auto& p : Controls().pads) {
    EXPECT_GE(p->x, 1) << p->name;
    EXPECT_LE(p->x + p->Width(), sg.gui_width - 1 + 1e-9) << p->name;
    EXPECT_GT(p->Width(), 0) << p->name;
  }
  TouchInputs& c = Controls();
  EXPECT_DOUBLE_EQ(c.pause->x + c.pause->Width(), sg.gui_width);
  EXPECT_EQ(c.pause->y, 0);
  EXPECT_EQ(c.GetChildIndex(c.pause.get()), c.NumChildren() - 1);
  EXPECT_DOUBLE_EQ(c.scale_x, sg.gui_scale);
}

TEST_F(Pad, OnADesktopTheMouseButtonsAndTheWheelDriveTheHero) {
  Start(false);
  ASSERT_NE(Controls().mouse, nullptr);
  EXPECT_TRUE(Controls().pads.empty());
  Stage& st = r.H().GetStage();
  const double x = st.StageWidth() / 2.0, y = st.StageHeight() / 2.0;
  r.H().PointerMove(x, y);
  r.H().PointerDown(x, y);
  r.Run(1);
  EXPECT_TRUE(Hero().fire);
  r.H().PointerUp(x, y);
  r.Run(1);
  EXPECT_FALSE(Hero().fire);
  Shoot();
  r.H().PointerDown(x, y, MouseButton::MIDDLE);
  r.Run(1);
  EXPECT_FALSE(Reloaded());  // a click is a press and a release
  r.H().PointerUp(x, y, MouseButton::MIDDLE);
  r.Run(1);
  EXPECT_TRUE(Reloaded());
  r.H().PointerDown(x, y, MouseButton::RIGHT);
  r.H().PointerUp(x, y, MouseButton::RIGHT);
  r.Run(1);
  EXPECT_EQ(Rv("acted"), "yes");
  int id = P().current_uman_id;
  r.H().Wheel(-1);
  r.Run(1);
  EXPECT_NE(P().current_uman_id, id);
  // A click on the pause button pauses and fires nothing.
  Point2 p = Middle(TouchInputs::ESC);
  r.H().PointerMove(p.x, p.y);
  r.H().PointerDown(p.x, p.y);
  r.Run(1);
  EXPECT_EQ(r.L().condition, 1);
  EXPECT_FALSE(Hero().fire);
  r.H().PointerUp(p.x, p.y);
  r.Run(1);
  // Paused, with the pop-up open, the wheel switches no hero.
  id = P().current_uman_id;
  r.H().Wheel(1);
  r.Run(1);
  EXPECT_EQ(P().current_uman_id, id);
  r.L().BackButton();
  // In slow motion (a death header) the mouse does nothing.
  r.L().SetNewSpeed(0.1);
  r.H().PointerDown(x, y);
  r.H().Wheel(1);
  r.Run(1);
  EXPECT_FALSE(Hero().fire);
  EXPECT_EQ(P().current_uman_id, id);
  r.H().PointerUp(x, y);
  r.L().SetNewSpeed(1);
  // The mouse controls leave with their board: a new room's controls alone answer.
  std::weak_ptr<TouchInputs> old = r.Round().gui->Controls();
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_TRUE(old.expired());
  r.Run(1);
  r.H().PointerDown(x, y);
  r.Run(1);
  EXPECT_TRUE(P().mainunit && P().mainunit->fire);
  r.H().PointerUp(x, y);
}
