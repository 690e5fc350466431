#include <gtest/gtest.h>

#include "Game.h"
#include "amap/LightMapCreator.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Camera.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/swf_pops/BasicPause.h"
#include "game_core/gui/swf_pops/DeathScreen.h"
#include "game_core/gui/swf_pops/HeaderPopPop.h"
#include "game_core/gui/swf_pops/WinScreen.h"
#include "parts/coins/Coiner.h"
#include "parts/fx/Fxs.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "game_core/screen/Field.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/TextureAtlas.h"
#include "sys/SwfStage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "amap/MapServices.h"
#include "parts/PartsServices.h"

namespace {
// Two rooms, no tiles: nothing but the round's own rules acts on the hero.
std::string FlowRooms() {
  MapText m;
  m.Room("main");
  m.Room("cave");
  return m.Text();
}

template <class T>
int PopUps() {
  int n = 0;
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->content)
    for (const auto& c : Sys::screen->swf->content->Children())
      if (dynamic_cast<T*>(c.get())) ++n;
  return n;
}

int ContentChildren() { return Sys::screen->swf->content->NumChildren(); }
}  // namespace

TEST(RoundFlow, StartsAtTheCheckpointOnTheFixedStepWithItsHooksWired) {
  RoundRun r;
  r.Start(FlowRooms());
  RoundDigest d = r.Digest();
  EXPECT_EQ(d.room, "main");
  EXPECT_EQ(d.condition, 0);
  EXPECT_TRUE(d.hero);
  EXPECT_EQ(d.hero_x, 0);
  EXPECT_EQ(d.hero_y, 0);
  EXPECT_DOUBLE_EQ(Gh::DELTA, 1.0 / 60);
  EXPECT_EQ(App::Get().GetStage()->FrameRate(), 60);
  auto trace = r.Run(30);
  EXPECT_NEAR(trace.back().time, 0.5, 1e-12);
  EXPECT_TRUE(r.Has("[G] Now room is main"));
  EXPECT_TRUE(r.Has("[PlayerLogic] Loading from CHP <main> [0 x 0]"));
  // What the start-up wired for the round: the effect numbers before any effect machine, the speed for
  // the light map, the current hero's skill for the wallet.
  ASSERT_TRUE(MapServices::services.FxIdOf);
  EXPECT_EQ(MapServices::services.FxIdOf("bigblow"), Fxs::BIGBLOW_ID);
  r.L().SetNewSpeed(0.5);
  EXPECT_DOUBLE_EQ(MapServices::services.Mult(), 0.5);
  EXPECT_EQ(MapServices::services.GameRoom(), r.Round().map->room);
  Game::uman->Hero(r.L().player_logic->current_uman_id)->skill = Skills::rich;
  EXPECT_EQ(PartsServices::services.hero_skill(), Skills::rich);
}

TEST(RoundFlow, ANewRoomIsBuiltTheCurrentRoomOnlyMovesTheHero) {
  RoundRun r;
  r.Start(FlowRooms());
  int built = r.Count("Now room is");
  r.Round().SwitchRoom("cave", 40, 50);
  EXPECT_EQ(r.Count("Now room is"), built + 1);
  EXPECT_EQ(r.Digest().room, "cave");
  Camera* cam = r.L().camera.get();
  ASSERT_NE(cam, nullptr);
  r.Run(3);
  r.Round().SwitchRoom("cave", 80, 50);
  EXPECT_EQ(r.Count("Now room is"), built + 1);
  EXPECT_EQ(r.L().camera.get(), cam);  // the same room keeps its camera
  RoundDigest d = r.Digest();
  EXPECT_EQ(d.hero_x, 80);
  EXPECT_EQ(d.hero_y, 50);
  EXPECT_EQ(r.Count("[PlayerLogic] Loading from CHP"), 3);
}

TEST(RoundFlow, ADeathReturnsToTheCheckpointAfterSlowMotionAndPauseFreezesTheWait) {
  RoundRun r;
  r.Start(FlowRooms());
  Game::uman->ch_room = "cave";
  Game::uman->ch_x = 16;
  Game::uman->ch_y = 32;
  Skills::COUNTER = 7;
  r.L().UmanDead("fail");
  EXPECT_DOUBLE_EQ(Gh::MULT, 0.1);
  EXPECT_DOUBLE_EQ(Gh::DELTA, 0.1 / 60);
  ASSERT_NE(HeaderPopPop::Current(), nullptr);
  EXPECT_EQ(HeaderPopPop::Current()->header, "fail");
  // A pause in the middle freezes the countdown; resuming keeps the slow motion.
  auto trace = r.Run(400, {RoundEvent::Call(50, [&] { r.L().BackButton(); }),
                           RoundEvent::Call(150, [&] { r.L().BackButton(); })});
  int back = -1;
  for (int f = 0; f < int(trace.size()); ++f)
    if (trace[size_t(f)].room == "cave") {
      back = f;
      break;
    }
  // 0.3 game seconds at 0.1 of speed: 180 running frames, plus the 100 paused ones.
  ASSERT_GT(back, 0);
  EXPECT_NEAR(back, 279, 1);
  EXPECT_DOUBLE_EQ(trace[size_t(back) - 1].mult, 0.1);
  EXPECT_DOUBLE_EQ(trace[size_t(back)].mult, 1);
  EXPECT_EQ(trace[size_t(back)].hero_x, 16);
  EXPECT_EQ(trace[size_t(back)].hero_y, 32);
  EXPECT_EQ(trace[size_t(back)].condition, 0);
  EXPECT_EQ(HeaderPopPop::Current(), nullptr);
  // The skill counter started again at the return and has counted the hero's frames since.
  EXPECT_EQ(Skills::COUNTER, 400 - back);
}

TEST(RoundFlow, NoHeroLeftEndsTheRoundAndTheEndScreenCannotBeLeftByBack) {
  RoundRun r;
  r.Start(FlowRooms());
  // What the hero's death leaves: no controlled unit and, here, no hero alive.
  Game::uman->ForEachUman([](Uman& u) { u.UnitKilled(); }, true);
  r.L().player_logic->mainunit.reset();
  r.L().UmanDead("fail");
  auto trace = r.Run(200);
  EXPECT_EQ(trace.back().condition, 2);
  EXPECT_FALSE(trace.back().hero);
  EXPECT_DOUBLE_EQ(Gh::MULT, 0.1);
  EXPECT_EQ(PopUps<DeathScreen>(), 1);
  // The loop goes on in slow motion; back keys and the application's deactivation change nothing.
  double t = Gh::TIME;
  r.Run(10, {RoundEvent::Call(0, [&] { r.L().BackButton(); }), RoundEvent::Deactivate(5)});
  EXPECT_GT(Gh::TIME, t);
  EXPECT_EQ(r.L().condition, 2);
  EXPECT_EQ(PopUps<BasicPause>(), 0);
  EXPECT_EQ(PopUps<DeathScreen>(), 1);
}

TEST(RoundFlow, PauseResumeAndDeactivationOverAScriptPopUp) {
  RoundRun r;
  r.Start(FlowRooms());
  auto trace = r.Run(20, {RoundEvent::Call(5, [&] { r.L().BackButton(); })});
  EXPECT_EQ(trace.back().condition, 1);
  EXPECT_EQ(PopUps<BasicPause>(), 1);
  EXPECT_DOUBLE_EQ(trace[4].time, trace.back().time);  // the clock stands while paused
  r.L().BackButton();
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_EQ(ContentChildren(), 0);
  // A script's picture pop-up pauses the round; the deactivation shows the pause pop-up in its place.
  r.L().Pause(true);
  Sys::screen->swf->content->AddChild(std::make_shared<Sprite>());
  r.Run(3, {RoundEvent::Deactivate(1)});
  EXPECT_EQ(r.L().condition, 1);
  EXPECT_EQ(ContentChildren(), 1);
  EXPECT_EQ(PopUps<BasicPause>(), 1);
  r.L().BackButton();
  EXPECT_EQ(r.L().condition, 0);
  double t = Gh::TIME;
  r.Run(2);
  EXPECT_GT(Gh::TIME, t);
}

TEST(RoundFlow, AVictoryIsCreditedOnceAndCancelsAPendingReturn) {
  RoundRun r;
  r.Start(FlowRooms(), std::make_shared<RoundStarter>(40));
  Game::coiner->AddToLevelCoins(250);
  int total = Game::coiner->Get();
  int saves = r.Count("Saving User profile");
  int built = r.Count("Now room is");
  r.L().UmanDead("fail");  // a death just before: the return must not come
  r.Run(20, {RoundEvent::Call(3,
                              [&] {
                                r.L().WinGame();
                                r.L().WinGame();  // two win scripts in one frame
                              }),
             RoundEvent::Call(10, [&] { r.L().WinGame(); })});
  EXPECT_EQ(r.L().condition, 2);
  EXPECT_EQ(Game::coiner->Get(), total + 250);
  EXPECT_EQ(PopUps<WinScreen>(), 1);
  EXPECT_EQ(r.Count("Saving User profile"), saves + 1);
  EXPECT_EQ(r.Count("Episode complete!"), 1);
  EXPECT_EQ(HeaderPopPop::Current(), nullptr);
  // A loss after the win changes nothing either.
  r.L().EndRound();
  EXPECT_EQ(PopUps<DeathScreen>(), 0);
  // The victory pop-up fades the round out, then the loop stands still; nobody came back.
  auto trace = r.Run(150);
  EXPECT_EQ(trace.back().condition, 3);
  EXPECT_EQ(r.Count("Now room is"), built);
  EXPECT_FALSE(r.L().wait_for_function);
  int done = 0;
  while (trace[size_t(done)].condition != 3) ++done;
  EXPECT_NEAR(17 + done, 100, 1);  // 0.01 of opacity a frame from the win at frame 3 of the first run
  EXPECT_DOUBLE_EQ(trace[size_t(done)].time, trace.back().time);
  // Neither pause, back, a death nor a new win reach a finished round.
  r.L().Pause(true);
  r.L().BackButton(true);
  r.L().UmanDead("fail");
  r.L().WinGame();
  EXPECT_EQ(r.L().condition, 3);
  EXPECT_FALSE(r.L().wait_for_function);
  EXPECT_EQ(Game::coiner->Get(), total + 250);
}

TEST(RoundFlow, ALossCancelsAPendingReturnAndIgnoresPauses) {
  RoundRun r;
  r.Start(FlowRooms());
  int built = r.Count("Now room is");
  r.L().UmanDead("fail");
  r.L().EndRound();  // a "lose" script during the slow motion
  r.L().Pause(true);
  r.L().Pause(false);
  auto trace = r.Run(300);
  EXPECT_EQ(trace.back().condition, 2);
  EXPECT_EQ(r.Count("Now room is"), built);
  EXPECT_EQ(PopUps<DeathScreen>(), 1);
}

TEST(RoundFlow, ARestartReadsTheMapAgainAndCountsTheRun) {
  RoundRun r;
  int loads = 0;  // the services are reset with the run
  GrubwickTheGame::services.run_script = [&](const std::shared_ptr<OnS>& o, const std::string& event) {
    if (event == "on_load") ++loads;
  };
  MapText m;
  m.Room("main").Tile(7, 1, 1, "lgc.bsp1").Unit("chekpoint", 64, 32);
  m.Room("cave").Tile(7, 2, 2, "lgc.bsm1");
  r.Start(m.Text());
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(r.Round().map->rooms.at("main")->Tile(1, 1, 7), nullptr);  // logic tiles are gone
  r.L().round_vars["door"] = "open";
  Gh::IGC["seen"] = "1";
  int played = Game::user->profile->mapplayed;
  int spent = Game::user->profile->ingametime;
  r.Run(95);  // 1.58 game seconds: 2 whole seconds
  r.Round().SwitchRoom("cave", 0, 0);
  std::shared_ptr<Map> before = r.Round().map;
  Skills::REBORN_USED = true;
  r.Round().RunRound();
  EXPECT_FALSE(Skills::REBORN_USED);
  EXPECT_EQ(loads, 6);
  EXPECT_NE(r.Round().map, before);
  EXPECT_EQ(r.Digest().room, "main");  // the map's start, not a room reached before
  EXPECT_EQ(Game::user->profile->mapplayed, played + 1);
  EXPECT_EQ(Game::user->profile->ingametime, spent + 2);
  EXPECT_TRUE(r.L().round_vars.empty());
  EXPECT_EQ(Gh::IGC["seen"], "1");
  EXPECT_DOUBLE_EQ(Gh::TIME, 0);
  EXPECT_EQ(r.L().condition, 0);
}

TEST(RoundFlow, AForcedStartPointBeatsALoadScriptsStart) {
  // Stands in for the "start" command: the checkpoint moves to the tile's room and cell.
  auto start = [] {
    GrubwickTheGame::services.run_script = [](const std::shared_ptr<OnS>& o, const std::string&) {
      if (o->on_load != "map start") return;
      Game::uman->ch_room = Game::g->map->room->name;
      Game::uman->ch_x = int(o->x) * 16;
      Game::uman->ch_y = int(o->y) * 16;
    };
  };
  MapText m;
  m.Room("main");
  m.Room("cave").Tile(7, 3, 4, "lgc.aaa");
  m.Room("hall");
  {
    RoundRun plain;
    start();
    plain.Start(m.Text());
    RoundDigest d = plain.Digest();
    EXPECT_EQ(d.room, "cave");
    EXPECT_EQ(d.hero_x, 48);
    EXPECT_EQ(d.hero_y, 64);
  }
  RoundRun r;
  start();
  auto starter = std::make_shared<RoundStarter>(20);
  starter->force_place_point = true;
  starter->room = "hall";
  starter->x = 5;
  starter->y = 6;
  r.Start(m.Text(), starter);
  RoundDigest d = r.Digest();
  EXPECT_EQ(d.room, "hall");
  EXPECT_EQ(d.hero_x, 5);
  EXPECT_EQ(d.hero_y, 6);
}

TEST(RoundFlow, LeavingTheRoundDropsItsAtlasAndEmptiesBothLayers) {
  RoundRun::Options o;
  o.with_view = true;
  RoundRun r(o);
  r.Start(FlowRooms());
  ASSERT_NE(Sys::screen->str->atlas, nullptr);
  ASSERT_NE(r.Round().field, nullptr);
  EXPECT_EQ(r.Round().field->Parent(), Sys::screen->str.get());
  r.L().BackButton();
  std::shared_ptr<TextureAtlas> atlas = Sys::screen->str->atlas;
  r.Run(2);
  Game::Clean(false);
  EXPECT_EQ(Game::g, nullptr);
  EXPECT_EQ(Sys::screen->str->atlas, nullptr);
  EXPECT_EQ(Sys::screen->str->NumChildren(), 0);
  EXPECT_EQ(Sys::screen->swf->content->NumChildren(), 0);
  ASSERT_FALSE(atlas->textures.empty());
  EXPECT_EQ(atlas->textures[0]->width, 0);  // disposed
  double t = Gh::TIME;
  r.Run(3);  // nothing runs the old round's frame any more
  EXPECT_EQ(Gh::TIME, t);
}
