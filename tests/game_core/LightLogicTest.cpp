/*
 * Checks how lights change, move and expire in a running round, and what flashes QuickFx makes. A
 * test puts a shared light into the current room's list, runs whole frames, then reads the light's
 * fields or looks for it in that list. The round has to be started before a light can be added,
 * which the fixture's constructor sees to. Speed and bounds set on the logic last until the test
 * ends, and each test starts a round of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"
#include "game_core/Logic.h"
#include "game_core/QuickFx.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
std::string LitRoom() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 20; ++x) main.Tile(4, x, 8, "wls.steel");
  return m.Text();
}

struct LightRound {
  RoundRun r;
  LightRound() { r.Start(LitRoom()); }
  // Looks the room up through the map at each call and returns its own list, so clearing the
  // result empties the room.
  std::vector<LightPtr>& Lights() { return r.Round().map->room->lights; }
  // The caller shares ownership with the room, so the light can still be read after the room has
  // dropped it.
  LightPtr Add(int behaviour, double scale = 1, double alpha = 1) {
    auto l = std::make_shared<Light>(Light::omni, 100, 50, 0, 0xFFFFFF, "", alpha, 0, scale, scale, behaviour);
    Lights().push_back(l);
    return l;
  }
  bool Has(const LightPtr& l) { return std::find(Lights().begin(), Lights().end(), l) != Lights().end(); }
  // Frames until the light has left the room (-1 when it is still there after `most`).
  int FramesToGo(const LightPtr& l, int most) {
    // The check follows each frame, so a light removed by the very next step gives 1.
    for (int f = 1; f <= most; ++f) {
      r.Run(1);
      if (!Has(l)) return f;
    }
    return -1;
  }
};
}  // namespace

// One frame of each behaviour at speed 1, from a light of scale 1 and alpha 1.
TEST(LightLogic, BehaviourStepTable) {
  LightRound t;
  // The last four rows expect no change on the first frame.
  struct Case {
    int behaviour;
    double scale_x, scale_y, alpha;
  } cases[] = {
      {LightLogic::SCALE_DOWN, 0.95, 0.95, 1},       {LightLogic::FAST_SCALE_DOWN, 0.8, 0.8, 1},
      {LightLogic::ALPHA_DOWN, 1, 1, 0.97},          {LightLogic::FAST_ALPHA_DOWN, 1, 1, 0.95},
      {LightLogic::BLINKDIE, 1.1, 1.1, 0.8},         {LightLogic::BLINK, 1, 1, 1},
      {LightLogic::ALPHA_DOWN_SCALE_UP, 1, 1, 1},    {0, 1, 1, 1},
      {42, 1, 1, 1},
  };
  for (const Case& c : cases) {
    LightPtr l = t.Add(c.behaviour);
    t.r.Run(1);
    EXPECT_NEAR(l->scale_x, c.scale_x, 1e-9) << c.behaviour;
    EXPECT_NEAR(l->scale_y, c.scale_y, 1e-9) << c.behaviour;
    EXPECT_NEAR(l->alpha, c.alpha, 1e-9) << c.behaviour;
    EXPECT_TRUE(t.Has(l)) << c.behaviour;
    // The next case then runs with its own light alone in the room.
    t.Lights().clear();
  }
}

TEST(LightLogic, ShrinkingLightsLeaveTheRoomAtTheirTimeAndSlowMotionStretchesIt) {
  LightRound t;
  EXPECT_EQ(t.FramesToGo(t.Add(LightLogic::SCALE_DOWN), 100), 20);
  int fast = t.FramesToGo(t.Add(LightLogic::FAST_SCALE_DOWN), 100);
  EXPECT_GE(fast, 5);  // 1 - 5 x 0.2 is a hair above 0 in doubles
  EXPECT_LE(fast, 6);
  // A tenth of the speed shrinks the scale by 0.005 a frame instead of 0.05, so 1 lasts about 200
  // frames instead of 20.
  t.r.L().SetNewSpeed(0.1);
  int frames = t.FramesToGo(t.Add(LightLogic::SCALE_DOWN), 400);
  EXPECT_GE(frames, 199);
  EXPECT_LE(frames, 201);
  // A light with no behaviour stays however small it is.
  LightPtr still = t.Add(0, 0);
  t.r.Run(3);
  EXPECT_TRUE(t.Has(still));
}

TEST(LightLogic, ATrainLightDriftsByTheBackgroundSpeedAndWrapsAtTheLeftBound) {
  LightRound t;
  Logic& logic = t.r.L();
  // The room has no canvas tiles to give it an extent, so the bounds are set by hand.
  logic.min_x = 0;
  logic.max_x = 320;
  logic.max_y = 200;
  t.r.Round().map->room->back_speed = 2;
  LightPtr l = t.Add(LightLogic::TRAIN);
  // From 3 the light goes to 1; the next step would reach -1, past the bound, so it lands exactly
  // on 320, then moves on to 318.
  l->x = logic.min_x + 3;
  t.r.L().SetNewSpeed(0.5);  // the drift does not follow the speed
  t.r.Run(1);
  EXPECT_DOUBLE_EQ(l->x, logic.min_x + 1);
  t.r.Run(1);
  EXPECT_DOUBLE_EQ(l->x, logic.max_x);
  t.r.Run(1);
  EXPECT_DOUBLE_EQ(l->x, logic.max_x - 2);
}

TEST(LightLogic, ASpinningLightChoosesItsSpeedOnceAndKeepsIt) {
  LightRound t;
  std::vector<double> speeds;
  // Twenty lights are sampled because the checks after the loop need at least one spin in each
  // direction.
  for (int i = 0; i < 20; ++i) {
    LightPtr l = t.Add(LightLogic::ROTATION);
    t.r.Run(1);
    double s = l->data.Num(Data::ROTATION);
    EXPECT_GE(std::fabs(s), 0.03);
    EXPECT_LT(std::fabs(s), 0.1);
    // The frame that picks the speed also applies it, so three frames turn the light by three
    // times s.
    EXPECT_DOUBLE_EQ(l->rotation, s);
    t.r.Run(2);
    EXPECT_DOUBLE_EQ(l->data.Num(Data::ROTATION), s);
    EXPECT_NEAR(l->rotation, 3 * s, 1e-12);
    speeds.push_back(s);
    t.Lights().clear();
  }
  EXPECT_TRUE(std::any_of(speeds.begin(), speeds.end(), [](double s) { return s < 0; }));
  EXPECT_TRUE(std::any_of(speeds.begin(), speeds.end(), [](double s) { return s > 0; }));
}

TEST(LightLogic, ARayLightGoesWithItsLineAndAFadedOneWithItsAlpha) {
  LightRound t;
  auto ray = [&t](double width) {
    auto l = std::make_shared<Light>(Light::ray_lt, 10, 10, 0, 0xFFFFFF, "", 0.5, 0, 1, 1, LightLogic::ALPHA_DOWN);
    l->data.Set(Data::SLOT_1, width);
    t.Lights().push_back(l);
    return l;
  };
  // Both start at alpha 0.5, so only the width in SLOT_1 can explain why the first leaves after
  // one frame.
  LightPtr gone = ray(0), fading = ray(0.05);
  t.r.Run(1);
  EXPECT_FALSE(t.Has(gone));
  EXPECT_TRUE(t.Has(fading));
  // One frame has already run, which leaves about 16 of the 17.
  int frames = t.FramesToGo(fading, 40);
  EXPECT_GE(frames, 15);  // 0.5 by 0.03 a frame: about 17 frames in all
  EXPECT_LE(frames, 17);
}

// Every preset: the flash's look and how many frames it lasts at speed 1.
TEST(QuickFx, PresetTable) {
  LightRound t;
  struct Case {
    int preset;
    uint32_t colour;
    double scale, alpha;
    int behaviour, frames;
  } cases[] = {
      {LightLogic::FX_BLOW, 0xFFFADE, 5, 1, LightLogic::FAST_ALPHA_DOWN, 20},
      {LightLogic::FX_FIRE, 0xFFFADE, 2, 0.7, LightLogic::FAST_ALPHA_DOWN, 14},
      {LightLogic::FX_TINSHOOT, 0xFFFADE, 2, 1, LightLogic::FAST_ALPHA_DOWN, 20},
      {LightLogic::FX_BIGBLINK, 0xFFFADE, 3.5, 1, LightLogic::BLINKDIE, 5},
      {0, 0xFFFFFF, 1, 1, LightLogic::SCALE_DOWN, 20},
      {4, 0xFFFFFF, 1, 1, LightLogic::SCALE_DOWN, 20},
  };
  for (const Case& c : cases) {
    // QuickFx adds the light to the room itself, and the shared pointer outlives the temporary
    // object.
    LightPtr l = QuickFx(12, 34, c.preset).light;
    ASSERT_TRUE(l) << c.preset;
    EXPECT_TRUE(t.Has(l));
    EXPECT_EQ(l->type, Light::omni);
    EXPECT_EQ(l->x, 12);
    EXPECT_EQ(l->y, 34);
    EXPECT_EQ(l->rotation, 0);
    EXPECT_EQ(l->softness, 0);
    EXPECT_FALSE(l->temporary);
    EXPECT_EQ(l->color, c.colour) << c.preset;
    EXPECT_DOUBLE_EQ(l->scale_x, c.scale) << c.preset;
    EXPECT_DOUBLE_EQ(l->scale_y, c.scale) << c.preset;
    EXPECT_DOUBLE_EQ(l->alpha, c.alpha) << c.preset;
    EXPECT_EQ(l->on_frame_ID, c.behaviour) << c.preset;
    // Lifetime follows from the behaviour's step: FX_FIRE fades 0.7 by 0.05 in 14 frames,
    // FX_BIGBLINK 1 by 0.2 in 5. A light that never leaves gives -1 and fails the lower limit.
    int frames = t.FramesToGo(l, 100);
    EXPECT_GE(frames, c.frames - 1) << c.preset;
    EXPECT_LE(frames, c.frames + 1) << c.preset;
  }
}
