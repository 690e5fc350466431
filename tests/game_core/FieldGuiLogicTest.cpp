/*
 * Checks the elements that float over the field: hint pictures tied to triggers and units, arrows
 * tied to waypoints, and short rising texts. The fixture starts a round and then steps only the
 * GUI logic, so positions and scales can be compared with exact per-frame formulas. A hint's owner
 * keeps a link to it under Data::FG, and a waypoint keeps its arrow in gi. The tests follow both
 * these links and the elements list, because a link can be dropped before its element has left the
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/AdvisePop.h"
#include "game_core/Camera.h"
#include "game_core/Fg.h"
#include "game_core/FgWaypoint.h"
#include "game_core/Fg_coin.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/screen/Field.h"
#include "parts/PartsServices.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "sys/ScreenGame.h"

namespace {
struct GuiWorld : ::testing::Test {
  RoundRun r;
  void SetUp() override {
    MapText m;
    // The trigger spans x 100 to 140 and y 100 to 120, so its centre is (120, 110), the point the
    // hint test expects.
    m.Room("main").Trigger("on_action=this switch", 100, 100, 40, 20).Unit("zombie", 300, 200, "");
    m.Room("cave");
    r.Start(m.Text());
  }
  FieldGuiLogic& Gui() { return *r.L().gui_logic; }
  // One frame of the GUI logic alone, the other parts standing still.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Gui().Frame();
  }
  // Compares by identity, so an element the test still holds counts as gone once the list has
  // dropped it.
  bool Listed(const FgPtr& e) {
    for (const FgPtr& x : Gui().elements)
      if (x == e) return true;
    return false;
  }
};
}  // namespace

TEST(FieldGui, TheHintPictureFollowsTheActionScriptsSecondWord) {
  struct Case {
    const char* script;
    const char* kind;
  };
  // "main" is the fallback. "map win" finds its picture but "win" alone has no second word, and
  // the doubled space in the last case does not count as one separator.
  const Case cases[] = {{"this transport", "getin"}, {"map goto room_1 672.2 240.4", "door"}, {"this switch", "main"},
                        {"this shop", "shop"},       {"map win", "win"},                      {"map map", "map"},
                        {"map info door_hint", "info"}, {"win", "main"},                     {"", "main"},
                        {"this  shop", "main"}};
  for (const Case& c : cases) EXPECT_EQ(AdvisePop::Kind(c.script), c.kind) << c.script;
}

TEST_F(GuiWorld, FloatingTextsRiseAndFadeInThirtyFourFramesWhateverTheSpeed) {
  // With the game speed away from 1, the exact frame counts below hold only if the text moves by
  // frames and not by scaled time.
  r.L().SetNewSpeed(0.1);
  Gui().AddCoindAdd(50, 60, "p25");
  ASSERT_EQ(Gui().elements.size(), 1u);
  auto text = std::dynamic_pointer_cast<Fg_coin>(Gui().elements[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->on_frame, Fg::UP_AND_ALFA);
  // One child per character, 4 px apart: "p25" puts them at 0, 4 and 8. The pivot x of 6 is half
  // of 3 * 4, so the text scales around its middle.
  ASSERT_EQ(text->NumChildren(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(text->GetChildAt(i)->x, 4 * i);
  EXPECT_EQ(text->pivot_x, 6);
  EXPECT_EQ(text->pivot_y, 2.5);
  EXPECT_GE(text->scale_x, 0.75);
  EXPECT_LT(text->scale_x, 1.15);
  EXPECT_EQ(text->scale_y, text->scale_x);
  // After 33 frames the text has risen 33 * 0.4 = 13.2 px, from 60 to 46.8, and is still listed;
  // the next frame takes it off.
  Step(33);
  EXPECT_TRUE(Listed(text));
  EXPECT_NEAR(text->y, 60 - 33 * 0.4, 1e-9);
  Step(1);
  EXPECT_FALSE(Listed(text));
  // The coin wallet's text comes through the parts' slot.
  PartsServices::services.coin_fx(500, 1, 2);
  // The first text is gone, so the new one is at index 0. The amount 500 gives four children, one
  // more than its digits.
  ASSERT_EQ(Gui().elements.size(), 1u);
  EXPECT_EQ(Gui().elements[0]->NumChildren(), 4);
}

TEST_F(GuiWorld, HintsGrowPulseAndShrinkAndAUnitsHintFollowsIt) {
  Room& room = *r.Round().map->room;
  TriggerPtr t = room.triggers.at(0);
  Gui().AddByOns(*t);
  FgPtr hint = t->data.Get(Data::FG).FgRef();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->ons.lock(), t);
  EXPECT_EQ(hint->x, 120);  // a trigger's hint stands at its centre
  EXPECT_EQ(hint->y, 110);
  EXPECT_DOUBLE_EQ(hint->scale_x, 0.2);
  Step(9);  // 0.2 + 0.1 a frame passes 1 at the ninth frame
  EXPECT_EQ(hint->on_frame, Fg::SCALE_SINCOS);
  // The step that passes 1 is cut back to exactly 1, so the pulse swings around full size.
  EXPECT_EQ(hint->scale_x, 1);
  // Read before the step, because a frame uses the old time for the sine and cosine and only then
  // adds 0.2.
  double time = hint->time;
  Step(1);
  EXPECT_DOUBLE_EQ(hint->scale_x, 1 + 0.07 * std::sin(time));
  EXPECT_DOUBLE_EQ(hint->scale_y, 1 + 0.07 * std::cos(time));
  EXPECT_DOUBLE_EQ(hint->time, time + 0.2);
  Gui().AddByOns(*t);  // asked again: the same hint
  EXPECT_EQ(Gui().elements.size(), 1u);
  Gui().RemoveByOns(*t);
  // Removal by owner only starts the shrinking; the hint stays listed until it has shrunk away,
  // within the next six frames.
  EXPECT_EQ(hint->on_frame, Fg::SCALE_DOWN);
  Step(6);
  EXPECT_FALSE(Listed(hint));
  EXPECT_FALSE(t->data.Has(Data::FG));
  EXPECT_EQ(t->x, 100);

  UnitPtr zombie;
  for (const UnitPtr& u : room.units)
    if (u->name == "zombie") zombie = u;
  ASSERT_NE(zombie, nullptr);
  Gui().AddByOns(*zombie);
  FgPtr uh = zombie->data.Get(Data::FG).FgRef();
  // Only the GUI logic runs in the next step, so no physics can move the unit back before its hint
  // reads the position.
  zombie->x = 333;
  zombie->y = 222;
  Step(1);
  EXPECT_EQ(uh->x, 333);
  EXPECT_EQ(uh->y, 222);
  // A unit that goes takes its hint with it.
  Gui().RemoveFg(uh);
  EXPECT_FALSE(zombie->data.Has(Data::FG));
  EXPECT_TRUE(Gui().elements.empty());
}

TEST_F(GuiWorld, RoomSwitchesRemoveEveryElementAndFreeTheWaypointsLink) {
  Room& main = *r.Round().map->room;
  main.waypoints.emplace_back(1, 200, 8);
  Gui().AddWp(main.waypoints[0]);
  auto arrow = std::dynamic_pointer_cast<FgWaypoint>(main.waypoints[0].gi);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->scale_x, 0);
  EXPECT_EQ(arrow->on_frame, Fg::SCALE_UP);
  Gui().AddCoindAdd(1, 1, "p5");
  Gui().AddByOns(*main.triggers.at(0));
  EXPECT_EQ(Gui().elements.size(), 3u);
  // One element of each sort is listed here. The switch has to drop them without waiting for any
  // shrinking, and the reference to the first room stays usable for checking its links.
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_TRUE(r.L().gui_logic->elements.empty());
  EXPECT_EQ(main.waypoints[0].gi, nullptr);  // so that coming back shows a new arrow
  EXPECT_FALSE(main.triggers.at(0)->data.Has(Data::FG));
  // Withdrawing an arrow drops both links at once; it shrinks away on its own.
  r.Round().SwitchRoom("main", 0, 0);
  Gui().AddWp(main.waypoints[0]);
  // Keep a pointer to the arrow first, since RemoveWp clears gi and the arrow could not be reached
  // through the waypoint afterwards.
  FgPtr second = main.waypoints[0].gi;
  Gui().RemoveWp(main.waypoints[0]);
  EXPECT_EQ(main.waypoints[0].gi, nullptr);
  EXPECT_EQ(second->on_frame, Fg::SCALE_DOWN);
  // No frame has run since the arrow was added at scale 0, so a single shrinking step is enough to
  // remove it.
  Step(1);
  EXPECT_FALSE(Listed(second));
}

TEST_F(GuiWorld, TheDevelopersPinNamesTheFieldPointUnderThePointer) {
  Gui().TestPin(-12.7, 30.2);
  ASSERT_EQ(Gui().elements.size(), 1u);
  EXPECT_EQ(Gui().elements[0]->NumChildren(), 5);  // "12p30"
  // Only the label loses the sign and the fraction; the pin itself stands at the exact point.
  EXPECT_EQ(Gui().elements[0]->x, -12.7);
  Camera& cam = *r.L().camera;
  cam.x = 100;
  cam.y = 50;
  const ScreenGame& sg = *Game::screen;
  // This screen point is (10, 20) in the view once the offset is taken off and the scale divided
  // out. Adding the camera's 100 and 50 gives the field point (110, 70).
  App::Get().GetStage()->SetMouse(sg.game_off_x + 10 * sg.game_scale, sg.game_off_y + 20 * sg.game_scale);
  Gui().TestPin();
  ASSERT_EQ(Gui().elements.size(), 2u);
  EXPECT_NEAR(Gui().elements[1]->x, 110, 1e-9);
  EXPECT_NEAR(Gui().elements[1]->y, 70, 1e-9);
  EXPECT_EQ(Gui().elements[1]->NumChildren(), 6);  // "110p70"
}

// What the player sees: a coin text at the view's centre is drawn there by the renderer.
TEST(FieldGui, AFloatingTextIsDrawnOverTheField) {
  RoundRun r(RoundRun::Options{true});
  MapText m;
  m.Room("main");
  r.Start(m.Text());
  // The check below reads drawn pixels, so it is pointless to go on without a field screen.
  ASSERT_NE(r.Round().field, nullptr);
  r.Run(2);
  const Camera& cam = *r.L().camera;
  const ScreenGame& sg = *Game::screen;
  // Counts yellow pixels in a 60 by 60 square around the view's centre. A colour such as (255,
  // 200, 50) counts, while white fails on its green and blue.
  auto yellow_near_centre = [&] {
    Picture shot = r.H().Snapshot();
    int cx = int(sg.game_off_x + sg.game_width * sg.game_scale / 2), cy = int(sg.game_off_y + sg.game_hight * sg.game_scale / 2);
    int found = 0;
    for (int y = cy - 30; y < cy + 30; ++y)
      for (int x = cx - 30; x < cx + 30; ++x) {
        uint32_t c = shot.GetPixel32(x, y);
        int rr = (c >> 16) & 0xFF, gg = (c >> 8) & 0xFF, bb = c & 0xFF;
        if (rr > 200 && gg > 150 && gg < 230 && bb < 90) ++found;
      }
    return found;
  };
  // The square must hold no yellow beforehand, or the later count would not prove that the text
  // was drawn.
  EXPECT_EQ(yellow_near_centre(), 0);
  // The position is in field coordinates, so half the view is added to the camera. One frame lifts
  // the text by only 0.4 px, which keeps it inside the square.
  r.L().gui_logic->AddCoindAdd(cam.x + sg.game_width / 2.0, cam.y + sg.game_hight / 2.0, "p");
  r.Run(1);
  EXPECT_GT(yellow_near_centre(), 4);
}
