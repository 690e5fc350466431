#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/MapServices.h"
#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "game_core/AdvisePop.h"
#include "game_core/Camera.h"
#include "game_core/Fg.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/OnFrame.h"
#include "game_core/PlayerLogic.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A body of the object's own box, so that the physics questions find it.
void GiveOnsBody(OnS& o) {
  o.f_body = PhysBody::Make(BodyKind::DYNAMIC);
  o.f_body->AddBox({-o.width / 2.0, -o.height / 2.0, double(o.width), double(o.height)});
  o.f_body->SetPosition({o.x, o.y});
}

UnitPtr UnitNamed(Room& room, const std::string& name) {
  for (const UnitPtr& u : room.units)
    if (u && u->name == name) return u;
  return nullptr;
}

// Records the scripts the round runs instead of running them.
struct ScriptLog {
  std::vector<std::string> runs;
  void Install() {
    GrubwickTheGame::services.run_script = [this](const std::shared_ptr<OnS>& o, const std::string& event) {
      runs.push_back(event + ":" + (o->EventByName(event) ? *o->EventByName(event) : ""));
    };
  }
};
}  // namespace

TEST(OnFrame, BehaviourNamesTurnIntoTheirNumbersInAnyCase) {
  struct Case {
    const char* name;
    int id;
  };
  const Case cases[] = {{"fx_sparks", 1001},   {"kill_em_all", 107}, {"KILL_EM_ALL", 107}, {"Kill_Boss", 1071},
                        {"reactive", 101},     {"trap", 104},        {"chek_enemies", 106}, {"flowup", 110},
                        {"under_water", 115},  {"fx_meat_spark", 1005}, {"kill_em_zone", 1072}, {"fx", 1000},
                        {"fx_sparks ", 0},     {"sparks", 0},        {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(OnFrame::IdOf(c.name), c.id) << c.name;

  OnS o;
  o.on_frame = "shake_cam";
  OnFrame::SetOnframe(o);
  EXPECT_EQ(o.on_frame_ID, OnFrame::SHAKE_CAM);
  o.on_frame = "no_such_thing";
  OnFrame::SetOnframe(o);
  EXPECT_EQ(o.on_frame_ID, 0);
  OnS hero;
  hero.player = true;
  hero.on_frame_ID = 7;
  hero.on_frame = "fly";
  OnFrame::SetOnframe(hero);
  EXPECT_EQ(hero.on_frame_ID, 7);

  // Map objects get their numbers as they are read, also the trigger that a logic tile becomes.
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("on_frame=FX_Dripp", 100, 100, 16, 16).Tile(7, 3, 3, "lgc.killall");
  r.Start(m.Text());
  const auto& triggers = r.Round().map->room->triggers;
  ASSERT_EQ(triggers.size(), 2u);
  EXPECT_EQ(triggers[0]->on_frame_ID, OnFrame::FX_DRIPP);
  EXPECT_EQ(triggers[1]->on_frame_ID, OnFrame::KILL_EM_ALL);
  EXPECT_EQ(MapServices::services.FrameIdOf("shake_cam"), OnFrame::SHAKE_CAM);
}

// Every countdown reloads with its fixed time plus a random share of its random part, on round time:
// the frames between two firings lie in that window at 60 frames a second.
TEST(OnFrame, EachCountdownFiresWithinItsPeriod) {
  RoundRun r;
  ScriptLog scripts;
  MapText m;
  m.Room("main").Unit("zombie", 300, 300).Trigger("", 260, 260, 80, 80);
  r.Start(m.Text());
  scripts.Install();
  Room& room = *r.Round().map->room;
  UnitPtr zombie = UnitNamed(room, "zombie");
  ASSERT_NE(zombie, nullptr);
  zombie->width = zombie->height = 20;
  zombie->data.Set(Data::BOSS, 1);  // the boss check finds a boss and does not win
  GiveOnsBody(*zombie);
  TriggerPtr area = room.triggers.at(0);
  area->data.Set(Data::TRAP_TIMER, 0.5);
  struct Case {
    int id;
    bool on_unit;
    double fixed, random;
  };
  const Case cases[] = {
      {OnFrame::BULLET_SPARK, true, 0.3, 1},  {OnFrame::TRAP, false, 0.5, 0},      {OnFrame::CHEK_ENEMIES, false, 1, 0},
      {OnFrame::KILL_EM_ALL, false, 2, 1},    {OnFrame::KILL_BOSS, false, 2, 0},   {OnFrame::FLY, true, 2, 3},
      {OnFrame::AIR_STRIKE, false, 2, 2.5},   {OnFrame::FX_SPARKS, false, 1, 4},   {OnFrame::FX_LOT_SPARKS, false, 0.05, 0},
      {OnFrame::FX_DRIPP, false, 0.2, 3},     {OnFrame::FX_ART, true, 0.2, 0.5},   {OnFrame::FX_MEAT_SPARK, true, 0.1, 0.1},
  };
  Gh::DELTA = 1.0 / 60;
  for (const Case& c : cases) {
    OnS& o = c.on_unit ? static_cast<OnS&>(*zombie) : static_cast<OnS&>(*area);
    o.on_frame_ID = c.id;
    o.on_timer = -1;
    Gh::TIME = 20;  // past the starting gates of the enemy and boss checks
    std::vector<int> firings;
    for (int f = 0; f < 1200; ++f) {
      double before = o.on_timer;
      OnFrame::Onsi(o);
      Gh::TIME += Gh::DELTA;
      if (o.on_timer > before) firings.push_back(f);
    }
    ASSERT_GE(firings.size(), 3u) << c.id;
    EXPECT_EQ(firings[0], 0) << c.id;  // -1 at creation: the first frame fires
    for (size_t i = 1; i < firings.size(); ++i) {
      int gap = firings[i] - firings[i - 1];
      EXPECT_GE(gap, int(std::floor(c.fixed * 60))) << c.id;
      EXPECT_LE(gap, int(std::ceil((c.fixed + c.random) * 60)) + 1) << c.id;
    }
    if (c.random > 0) {  // the random part is drawn anew at each reload
      bool varied = false;
      for (size_t i = 2; i < firings.size(); ++i) varied |= firings[i] - firings[i - 1] != firings[1] - firings[0];
      EXPECT_TRUE(varied) << c.id;
    }
    EXPECT_EQ(o.on_frame_ID, c.id) << c.id;  // a hostile unit stands in the area: nothing ended itself
  }
  // The meat spark bleeds a hit point at each firing; the hostile zombie kept the checks from acting.
  EXPECT_TRUE(scripts.runs.empty());
  EXPECT_EQ(r.L().condition, 0);
}

TEST(OnFrame, ATrapPulsesOnRoundTimeAndStandsStillWhilePausedOrSlowed) {
  RoundRun r;
  MapText m;
  auto& main = m.Room("main").Trigger("on_load=map trap fire 3 5", 0, 0, 64, 64);
  for (int x = -4; x < 8; ++x) main.Tile(4, x, 8, "wls.steel");  // the hero stands meanwhile
  r.Start(m.Text());
  std::vector<int> pulses;
  int frame = 0;
  ScriptServices::services.GetUnitsInRect = [&](const MapRect&, std::vector<UnitPtr>&, bool) { pulses.push_back(frame); };
  auto run = [&](int n, int pause_at = -1, int resume_at = -1) {
    for (int f = 0; f < n; ++f, ++frame) {
      if (f == pause_at || f == resume_at) r.L().BackButton();
      r.Run(1);
    }
  };
  run(700);
  ASSERT_EQ(pulses.size(), 3u);  // after 5 s, then every 3 s
  EXPECT_NEAR(pulses[0], 299, 1);
  EXPECT_NEAR(pulses[1] - pulses[0], 180, 1);
  EXPECT_NEAR(pulses[2] - pulses[1], 180, 1);
  // 50 paused frames hold the countdown.
  run(300, 20, 70);
  ASSERT_EQ(pulses.size(), 4u);
  EXPECT_NEAR(pulses[3] - pulses[2], 180 + 50, 1);
  // At a tenth of the speed what is left of the period takes ten times the frames.
  int slow_from = frame;
  int left = 180 - (slow_from - pulses[3]);
  r.L().SetNewSpeed(0.1);
  run(left * 10 + 20);
  ASSERT_EQ(pulses.size(), 5u);
  EXPECT_NEAR(pulses[4] - slow_from, left * 10, 10);
}

TEST(OnFrame, KillChecksEndOrWinAsTheHostileUnitsGo) {
  {  // Nothing hostile anywhere: the kill-all check ends at its first firing, without a win.
    RoundRun r;
    MapText m;
    m.Room("main").Trigger("on_frame=kill_em_all", 500, 500, 16, 16);
    r.Start(m.Text());
    r.Run(2);
    EXPECT_EQ(r.Round().map->room->triggers.at(0)->on_frame_ID, 0);
    r.Run(300);
    EXPECT_EQ(r.L().condition, 0);
  }
  // A zombie in another room: the check goes on until it is gone, then wins 2 to 3 s later.
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("on_frame=kill_em_all", 500, 500, 16, 16);
  m.Room("cave").Unit("zombie", 10, 10);
  r.Start(m.Text());
  auto trace = r.Run(400);
  EXPECT_EQ(trace.back().condition, 0);
  Room& cave = *r.Round().map->rooms.at("cave");
  cave.units.clear();
  trace = r.Run(200);
  int won = -1;
  for (int f = 0; f < int(trace.size()); ++f)
    if (trace[size_t(f)].condition == 2) {
      won = f;
      break;
    }
  EXPECT_GE(won, 0);
  EXPECT_LE(won, 181);
  EXPECT_GE(r.Round().map->room->triggers.at(0)->data.Num(Data::COUNT), 2);
}

TEST(OnFrame, TheBossCheckWaitsTenSecondsAndTheEnemyCheckCallsOnce) {
  RoundRun r;
  ScriptLog scripts;
  MapText m;
  m.Room("main")
      .Trigger("on_frame=kill_boss", 500, 500, 16, 16)
      .Trigger("on_frame=chek_enemies, on_call=map rv clear 1", 200, 200, 100, 100)
      .Unit("zombie", 250, 250);
  // A pit inside the area keeps the zombie's real body there while the check looks.
  for (int x = 13; x <= 17; ++x) m.Room("main").Tile(4, x, 17, "wls.steel");
  for (int x = -4; x <= 4; ++x) m.Room("main").Tile(4, x, 2, "wls.steel");  // the hero stands too
  for (int y = 13; y <= 16; ++y) m.Room("main").Tile(4, 13, y, "wls.steel").Tile(4, 17, y, "wls.steel");
  r.Start(m.Text());
  scripts.Install();
  Room& room = *r.Round().map->room;
  UnitPtr zombie = UnitNamed(room, "zombie");
  ASSERT_NE(zombie, nullptr);
  ASSERT_NE(zombie->f_body, nullptr);
  auto trace = r.Run(300);
  EXPECT_TRUE(scripts.runs.empty());  // the zombie touches the area
  r.Round().fzx->DrawUnit(*zombie, false);
  room.units.clear();
  trace = r.Run(295);
  EXPECT_EQ(scripts.runs, std::vector<std::string>{"on_call:map rv clear 1"});
  EXPECT_EQ(room.triggers.at(1)->on_frame_ID, 0);
  EXPECT_EQ(trace.back().condition, 0);
  // Without a boss the check wins at its first firing past 10 s.
  trace = r.Run(10);
  EXPECT_EQ(trace.back().condition, 2);
  EXPECT_GT(Gh::TIME, 10);
  EXPECT_LT(Gh::TIME, 10.1);
}

TEST(OnFrame, UnderWaterShakeAndMeat) {
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("", -100, 50, 400, 100).Unit("zombie", 30, 40);
  r.Start(m.Text());
  PlayerLogic& p = *r.L().player_logic;
  ASSERT_NE(p.mainunit, nullptr);
  TriggerPtr water = r.Round().map->room->triggers.at(0);
  water->on_frame_ID = OnFrame::UNDER_WATER;
  p.mainunit->y = 40;  // above the trigger's top
  OnFrame::Onsi(*water);
  EXPECT_TRUE(p.can_breath);
  p.mainunit->y = 60;
  OnFrame::Onsi(*water);
  EXPECT_FALSE(p.can_breath);

  TriggerPtr shake = std::make_shared<Trigger>("", MapRect{0, 0, 8, 8});
  shake->on_frame_ID = OnFrame::SHAKE_CAM;
  Camera& cam = *r.L().camera;
  cam.inert_y = 0;
  Gh::TIME = 0.3;
  OnFrame::Onsi(*shake);
  EXPECT_DOUBLE_EQ(cam.inert_y, std::sin(1.5) * 0.5);

  UnitPtr zombie = UnitNamed(*r.Round().map->room, "zombie");
  zombie->hp = 50;
  zombie->on_frame_ID = OnFrame::FX_MEAT_SPARK;
  Gh::DELTA = 1.0 / 60;
  for (int f = 0; f < 60; ++f) OnFrame::Onsi(*zombie);
  EXPECT_GE(zombie->hp, 50 - 11);  // one bleed every 0.1 to 0.2 s
  EXPECT_LE(zombie->hp, 50 - 5);
  zombie->on_frame_ID = OnFrame::KILL_EM_ZONE;  // does nothing
  double hp = zombie->hp, timer = zombie->on_timer;
  OnFrame::Onsi(*zombie);
  EXPECT_EQ(zombie->hp, hp);
  EXPECT_EQ(zombie->on_timer, timer);
}

TEST(OnFrame, ActionHintGrowsNearTheHeroAndShrinksAwayWhenLeft) {
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("on_action=this transport", -16, -16, 32, 32);  // centred on the hero's start
  r.Start(m.Text());
  TriggerPtr t = r.Round().map->room->triggers.at(0);
  ASSERT_TRUE(t->pop);
  FieldGuiLogic& gui = *r.L().gui_logic;
  UnitPtr hero = r.L().player_logic->mainunit;
  r.Run(1);
  auto hint = t->data.Get(Data::FG).FgRef();
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(gui.elements.size(), 1u);
  EXPECT_NE(dynamic_cast<AdvisePop*>(hint.get()), nullptr);
  EXPECT_EQ(hint->x, 0);
  EXPECT_EQ(hint->y, 0);
  r.Run(10);
  EXPECT_EQ(hint->on_frame, Fg::SCALE_SINCOS);  // grown from 0.2 to full size, now pulsing
  // Away: it shrinks, and coming back while it shrinks does not bring it back.
  hero->x = 40;
  r.Run(1);
  EXPECT_EQ(hint->on_frame, Fg::SCALE_DOWN);
  hero->x = 0;
  int frames = 0;
  while (frames < 10 && !gui.elements.empty() && gui.elements[0] == hint) {
    EXPECT_EQ(hint->on_frame, Fg::SCALE_DOWN);
    r.Run(1);
    ++frames;
  }
  EXPECT_GE(frames, 4);  // shrinking by 0.2 a frame from about 1
  EXPECT_FALSE(t->data.Has(Data::FG));
  r.Run(1);
  auto again = t->data.Get(Data::FG).FgRef();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, hint);
  // Riding a vehicle withdraws it.
  r.L().player_logic->transport = true;
  r.Run(10);
  EXPECT_FALSE(t->data.Has(Data::FG));
  EXPECT_TRUE(gui.elements.empty());
}
