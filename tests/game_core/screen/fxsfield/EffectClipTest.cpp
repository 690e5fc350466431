/*
 * Checks the animated effect clips and the chips that the field shows in its numbered layers. The
 * fixture fills an atlas with small plain pictures, opens the room in the field and fixes the
 * random seed. The tests then build clips or chips, step the harness clock where playback matters,
 * and read the result from the object's own fields or from the layer's child count. A clip that
 * has played out is recognised by its layer being empty again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game_core/FxLogic.h"
#include "game_core/screen/ViewWorld.h"
#include "game_core/screen/fxsfield/Chip.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "parts/fx/Fx.h"
#include "parts/fx/FxMachine.h"
#include "parts/fx/Particle.h"
#include "sys/RoundRandom.h"

namespace {
// The name goes in without the picture prefix: "smk" has to find fsmk_01 to fsmk_03. With add_fps
// at 0 the rate has no random part and can be compared exactly. The unequal pivots would expose a
// swap of x and y.
Fx Kind(const std::string& name, double fps = 30, double add_fps = 0) {
  Fx fx;
  fx.name = name;
  fx.fps = fps;
  fx.add_fps = add_fps;
  fx.pivot_x = 2;
  fx.pivot_y = 3;
  return fx;
}
}  // namespace

struct EffectClips : ViewWorld {
  void SetUp() override {
    ViewWorld::SetUp();
    Atlas({{"fsmk_01", Solid(4, 4, 0xFF111111)},
           {"fsmk_02", Solid(4, 5, 0xFF222222)},
           {"fsmk_03", Solid(4, 6, 0xFF333333)},
           {"fone_01", Solid(2, 2, 0xFF444444)},
           {"fsmkx_01", Solid(3, 3, 0xFF555555)},  // another effect whose name only starts the same
           {"pchip0", Solid(2, 2, 0xFF666666)},
           {"pchip1", Solid(3, 3, 0xFF777777)},
           {"pchip2", Solid(4, 4, 0xFF888888)}});
    field->InitRoom(R());
    RoundRandom::Seed(11);
  }
  SpritePtr L(int n) { return field->Layer(n); }
};

TEST_F(EffectClips, AClipPlaysItsFramesInNameOrderOnceAndLeavesItsLayer) {
  auto clip = std::make_shared<IFxMc>(Kind("smk"), 10, 20, 0.5, 1);
  ASSERT_EQ(clip->NumFrames(), 3);
  EXPECT_EQ(clip->Frames()[0].label, "fsmk_01");
  EXPECT_EQ(clip->Frames()[2].label, "fsmk_03");
  EXPECT_EQ(clip->fps, 30);
  EXPECT_EQ(clip->x, 10);
  EXPECT_EQ(clip->pivot_y, 3);
  EXPECT_DOUBLE_EQ(clip->rotation, 0.5);
  field->AddMc(6, clip);
  ASSERT_EQ(L(6)->NumChildren(), 1);
  // 30 frames a second on the engine's clock: the last frame after two steps of 33 ms.
  h.StepFrames(3);
  EXPECT_EQ(L(6)->NumChildren(), 1);
  h.StepFrames(2);
  EXPECT_EQ(L(6)->NumChildren(), 0);
  EXPECT_FALSE(clip->Playing());
}

TEST_F(EffectClips, ThePauseFreezesClipsOfTheUnitAndEffectLayersAndTheResumePlaysThemAtMult) {
  std::shared_ptr<IFxMc> clips[3];
  int layers[3] = {3, 5, 6};
  for (int i = 0; i < 3; ++i) {
    clips[i] = std::make_shared<IFxMc>(Kind("smk"), 0, 0);
    field->AddMc(layers[i], clips[i]);
  }
  auto other = std::make_shared<IFxMc>(Kind("smk"), 0, 0);
  field->AddMc(8, other);  // a layer the speed change does not visit
  field->TimeShaker(0);
  // Twenty steps of 33 ms make about 660 ms, while three frames at 30 a second last 100 ms, so a
  // clip that was not frozen would be gone by now.
  h.StepFrames(20);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(L(layers[i])->NumChildren(), 1) << layers[i];
    EXPECT_EQ(clips[i]->CurrentFrame(), 0);
  }
  EXPECT_EQ(L(8)->NumChildren(), 0);  // it played on and left
  Gh::MULT = 0.5;
  // Without an argument the speed comes from Gh::MULT: 30 * 0.5 = 15.
  field->TimeShaker();
  for (auto& c : clips) EXPECT_EQ(c->fps, 15);
  h.StepFrames(3);  // 15 frames a second: still on the second frame
  EXPECT_EQ(clips[0]->CurrentFrame(), 0);
  h.StepFrames(6);
  for (int n : layers) EXPECT_EQ(L(n)->NumChildren(), 0);
  // A clip made after the change starts at the new rate.
  EXPECT_EQ(IFxMc(Kind("smk"), 0, 0).fps, 15);
}

TEST_F(EffectClips, RotationAndScaleFollowTheKind) {
  Fx upright = Kind("smk");
  upright.free_rotation = false;
  upright.rotateble = true;
  EXPECT_EQ(IFxMc(upright, 0, 0, 2.0).rotation, 0);
  Fx spun = Kind("smk");
  spun.rotateble = true;
  Fx grown = Kind("smk", 25, 10);
  grown.add_scale = 0.4;
  // Many draws probe the half-open ranges. The turn adds up to a full circle to the given 1.0, the
  // rate runs from 25 to 25 + 10, and the scale limit is 2 * (1 + 0.4) = 2.8. fps_basic is read
  // because fps also carries the time multiplier.
  for (int i = 0; i < 200; ++i) {
    double r = IFxMc(spun, 0, 0, 1.0).rotation;
    EXPECT_GE(r, 1.0);
    EXPECT_LT(r, 1.0 + 2 * M_PI);
    IFxMc g(grown, 0, 0, 0, 2);
    EXPECT_GE(g.scale_x, 2);
    EXPECT_LT(g.scale_x, 2.8);
    EXPECT_EQ(g.scale_y, g.scale_x);
    EXPECT_GE(g.fps_basic, 25);
    EXPECT_LT(g.fps_basic, 35);
  }
}

TEST_F(EffectClips, AClipThatCannotReachAnEndIsNotAdded) {
  field->AddMc(6, std::make_shared<IFxMc>(Kind("one"), 0, 0));      // one frame
  field->AddMc(6, std::make_shared<IFxMc>(Kind("absent"), 0, 0));  // none
  // Building such a clip is allowed; it is AddMc that turns it away.
  EXPECT_EQ(L(6)->NumChildren(), 0);
}

TEST_F(EffectClips, TheEffectLogicPlacesClipsOfTheCatalogueInTheAskedLayer) {
  round->fx = std::make_unique<FxMachine>();
  round->fx->FxList->fx_vec[4] = Kind("smk");
  FxLogic fx;
  // The fourth argument is the index into fx_vec and the last one the layer, which is 6 when left
  // out.
  fx.PlaceFx(5, 6, 0, 4);
  fx.PlaceFx(5, 6, 0, 4, 1, 3);
  fx.PlaceFx(5, 6, 0, 0);
  fx.PlaceFx(5, 6, 0, 99);
  EXPECT_EQ(L(6)->NumChildren(), 1);
  EXPECT_EQ(L(3)->NumChildren(), 1);
  EXPECT_TRUE(dynamic_cast<IFxMc*>(L(3)->GetChildAt(0).get()));
}

TEST_F(EffectClips, ChipsTakeTheirVariantTurnAndLifeFromOneDraw) {
  Particle kind(2, 2, Particle::MOVE_BLOOD, "chip", 2, 0.5);
  kind.vars = 3;
  kind.pivot_x = kind.pivot_y = 1;
  // One seed settles three values, so they can be recomputed here: a seed of 0.5 gives int(1.5),
  // hence pchip1, a rotation of pi and a life of 0.5 * 2 + 0.5 = 1.5.
  for (int i = 0; i < 100; ++i) {
    auto chip = Chip::Make(kind, 7, 8, M_PI / 2, 3);
    EXPECT_EQ(Shown(*chip), "pchip" + std::to_string(int(chip->seed * 3)));
    EXPECT_DOUBLE_EQ(chip->rotation, chip->seed * 2 * M_PI);
    EXPECT_DOUBLE_EQ(chip->life, chip->seed * 2 + 0.5);
    EXPECT_NEAR(std::hypot(chip->vec.x, chip->vec.y), 3, 1e-9);
    EXPECT_GE(chip->vec.y, -1e-9);  // within 90 degrees either side of straight down
    EXPECT_GE(chip->mass, 2);
    EXPECT_LT(chip->mass, 2.5);
    EXPECT_EQ(chip->move_type, Particle::MOVE_BLOOD);
    EXPECT_EQ(chip->x, 7);
  }
  // Make puts the chip into its layer itself, so the count must be read before the next loop makes
  // more.
  EXPECT_EQ(L(Chip::LR)->NumChildren(), 100);
  kind.vars = 1;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Shown(*Chip::Make(kind, 0, 0, 0, 1)), "pchip0");
}
