// Every episode of the built-in season "zomtober" is won by its recorded input, headless, as the play page
// starts it: the victory, the completion coins and the completion mark. Winning the last missing episode
// completes the season, and the play page shows it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "amap/WeatherPresets.h"
#include "menu/SmallMenu.h"
#include "menu/elements/ButtonX.h"
#include "menu/pages/PlayMenu.h"
#include "menu/sw_parts/SeasonCover.h"
#include "menu/sw_parts/SeasonSelectMenu.h"
#include "parts/coins/Coiner.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/SesnProfile.h"
#include "playerdata/User.h"
#include "season/SeasonRun.h"
#include "season/SeasonWalker.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "menu/Page.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/Executer.h"

namespace {

std::string Remake(int ep) {
  const std::string n = std::to_string(ep);
  return "\nIf the change to the round that did this is meant to change how episode " + n +
         " plays, record it again with tools/record_zomtober.sh " + n + " and commit tests/season/recordings/" + n +
         ".txt; if it is not meant, the change broke the episode.";
}

// The completion flags of a season in the profile's completion text, "0" and "1" from slot 0.
std::string Flags(const std::string& text, const std::string& season) {
  const size_t at = text.find(season + ":");
  return at == std::string::npos ? "" : text.substr(at + season.size() + 1, 17);
}

struct Played {
  int before = 0;       // the player's total before the round
  int at_win = 0;       // the round's coins in the frame before the victory
  int after_win = 0;    // and in the frame of the victory
  bool won = false;
  std::string end;      // the end state the recording holds
};

// Plays an episode's recording from a fresh start; fails the test when there is none.
bool Play(RoundRun& r, int ep, Played* p, const std::function<void()>& prepare = nullptr) {
  season::Recording rec;
  std::string why;
  if (!season::Read(ep, &rec, &why)) {
    ADD_FAILURE() << "zomtober episode " << ep << " has no usable recording: " << why
                  << "\nRecord it with tools/record_zomtober.sh " << ep << ".";
    return false;
  }
  season::Start(r, ep, prepare);
  p->before = Game::coiner->Get();
  auto trace = r.Run(rec.frames, season::Events(r, rec));
  for (size_t i = 1; i < trace.size(); ++i)
    if (trace[i].condition == 2 && trace[i - 1].condition != 2) {
      p->at_win = trace[i - 1].level_coins;
      p->after_win = trace[i].level_coins;
      break;
    }
  p->won = season::Won(r);
  p->end = rec.end;
  return true;
}

// The first object of that name under a root, depth first.
DisplayObject* Find(DisplayObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  if (root->IsContainer())
    for (auto& c : static_cast<DisplayContainer*>(root)->Children())
      if (DisplayObject* f = Find(c.get(), name)) return f;
  return nullptr;
}
DisplayObject* OnStage(const std::string& name) {
  return Sys::screen && Sys::screen->swf ? Find(Sys::screen->swf->content.get(), name) : nullptr;
}

// Steps frames until the condition holds; false after `frames`.
bool Until(RoundRun& r, const std::function<bool()>& done, int frames = 600) {
  for (int f = 0; f < frames; ++f) {
    if (done()) return true;
    r.H().StepFrames(1);
  }
  return done();
}

// A pointer click at the centre of what the player sees of it.
void ClickOn(RoundRun& r, DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  Rect2 b = o->GetBounds();
  r.H().Click(b.x + b.width / 2, b.y + b.height / 2);
}

SeasonCover* OpenCover(RoundRun& r) {
  if (!Until(r, [] { return Game::mainMenu && Game::mainMenu->now == Page::PLAY && Game::mainMenu->Current(); }))
    return nullptr;
  auto* page = dynamic_cast<PlayMenu*>(Game::mainMenu->Current().get());
  auto* cover = page ? dynamic_cast<SeasonCover*>(page->carousel->Current()) : nullptr;
  if (!cover || cover->season.get() != season::Zomtober()) return nullptr;
  ClickOn(r, Find(cover, "opn"));
  r.H().StepFrames(1);
  return cover;
}

}  // namespace

TEST(Season, APlayerPicksTheFirstEpisodeInTheMenusWinsItAndTheNextOneOpensAndStaysOpen) {
  RoundRun r(season::RunOptions());
  r.System().Start("pc");
  ASSERT_TRUE(Until(r, [] { return Game::mainMenu && Game::mainMenu->now == Page::MAIN_MENU && OnStage("play"); }, 3000))
      << "the main menu never came up";
  ClickOn(r, OnStage("play"));
  SeasonCover* cover = OpenCover(r);
  ASSERT_NE(cover, nullptr) << "the play page does not show the season first";
  for (int ep = 1; ep <= 3; ++ep)
    EXPECT_EQ(SeasonCover::StateOf(*cover->season, ep), ep == 1 ? SeasonCover::OPEN : SeasonCover::LOCKED) << ep;
  ClickOn(r, Find(cover, "e1"));
  ASSERT_TRUE(Until(r, [] { 
    return Game::g && Game::g->logic && Game::g->logic->player_logic && Game::g->logic->player_logic->mainunit;
  }, 1200))
      << "the episode's round never started";
  std::vector<std::string> plan;
  ASSERT_TRUE(season::ReadPlan(1, &plan));
  {
    season::Walker w(r);
    std::string why;
    ASSERT_TRUE(w.Play(plan, &why)) << why;
  }
  ASSERT_TRUE(season::Won(r)) << season::Where(r);
  // The victory offers the next episode; the player goes back to the menus instead.
  ASSERT_TRUE(Until(r, [] { return OnStage("win") != nullptr; }, 60));
  EXPECT_NE(Find(OnStage("win"), "nextone"), nullptr);
  ClickOn(r, Find(OnStage("win"), "to_menu"));
  // It leads to the play page, the season first.
  cover = OpenCover(r);
  ASSERT_NE(cover, nullptr) << "no way back to the season";
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 1), SeasonCover::WON);
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 2), SeasonCover::OPEN);
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 3), SeasonCover::LOCKED);
  // Kept: the game started again over the same folders shows the same.
  Sys::ResetForTests();
  r.H().Stop();
  r.System().Start("pc");
  ASSERT_TRUE(Until(r, [] { return Game::mainMenu && Game::mainMenu->now == Page::MAIN_MENU && OnStage("play"); }, 3000));
  EXPECT_EQ(Flags(Game::user->profile->maps, season::NAME), "01000000000000000");
  ClickOn(r, OnStage("play"));
  cover = OpenCover(r);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 1), SeasonCover::WON);
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 2), SeasonCover::OPEN);
  EXPECT_EQ(SeasonCover::StateOf(*cover->season, 3), SeasonCover::LOCKED);
  ClickOn(r, Find(cover, "e2"));
  EXPECT_TRUE(Until(r, [] { return Game::g && Game::g->roundStarter && Game::g->roundStarter->ep == 2; }, 1200))
      << "the next episode does not start";
}

class Episode : public ::testing::TestWithParam<int> {};

TEST_P(Episode, RecordedInputWinsWithCompletionCoinsAndMark) {
  const int ep = GetParam();
  RoundRun r(season::RunOptions());
  Played p;
  if (!Play(r, ep, &p)) return;
  Season* s = season::Zomtober();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(p.won) << "zomtober episode " << ep << ": its recorded input no longer wins it; the run ended at "
                     << season::Where(r) << Remake(ep);
  // A first win: 500 completion coins join the round's coins, which all reach the player's total.
  EXPECT_EQ(p.after_win - p.at_win, Coiner::BP_COMPLETE_NEW_LEVEL) << "episode " << ep;
  EXPECT_EQ(Game::coiner->Get(), p.before + Game::coiner->LevelCoint()) << "episode " << ep;
  // The golden end state: the same inputs leave the round as they did when recorded.
  EXPECT_FALSE(p.end.empty()) << "zomtober episode " << ep << ": its recording lacks the end state" << Remake(ep);
  EXPECT_EQ(season::Where(r), p.end) << "zomtober episode " << ep << " is won but ends elsewhere" << Remake(ep);
  EXPECT_TRUE(s->comlete_ep[size_t(ep)]) << "episode " << ep;
  // The guide arrow led all the way: every waypoint of the rooms played was reached.
  for (const auto& [name, room] : r.Round().map->rooms)
    for (const PlayerWP& wp : room->waypoints)
      EXPECT_EQ(wp.id, 0) << "zomtober episode " << ep << ": the arrow never got past waypoint " << wp.id << " of room "
                          << name << " at " << wp.x << ", " << wp.y;
  const std::string flags = Flags(Game::user->profile->maps, season::NAME);
  ASSERT_EQ(flags.size(), 17u) << Game::user->profile->maps;
  for (int i = 1; i <= season::EPISODES; ++i) EXPECT_EQ(flags[size_t(i)], i == ep ? '1' : '0') << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(Zomtober, Episode, ::testing::Range(1, season::EPISODES + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "Episode" + std::to_string(i.param); });

TEST(Season, TheLastEpisodeWonCompletesTheSeasonAndThePlayPageShowsIt) {
  // The last episode is the one the player wins last.
  const int last = season::EPISODES;
  RoundRun r(season::RunOptions());
  Played p;
  // Every other episode was won before.
  std::string done = std::string(season::NAME) + ":0";
  for (int i = 1; i <= season::EPISODES; ++i) done += i == last ? '0' : '1';
  ASSERT_TRUE(Play(r, last, &p, [&] { Game::user->seasons.ReadFromSave(done + ","); }));
  ASSERT_TRUE(p.won) << "episode " << last << " at " << season::Where(r) << Remake(last);
  EXPECT_EQ(p.after_win - p.at_win, Coiner::BP_COMPLETE_NEW_LEVEL + Coiner::BP_COMPLETE_SEASON);
  EXPECT_EQ(Flags(Game::user->profile->maps, season::NAME), "01111111111111111");
  // The play page: the season's cover opens on sixteen won episodes.
  Executer().RunMainMenu(9);
  for (int f = 0; f < 300 && !(Game::mainMenu && Game::mainMenu->now == 9 && Game::mainMenu->Current()); ++f)
    r.H().StepFrames(1);
  ASSERT_TRUE(Game::mainMenu && Game::mainMenu->now == 9) << "the play page never came up";
  auto* page = dynamic_cast<PlayMenu*>(Game::mainMenu->Current().get());
  ASSERT_NE(page, nullptr);
  auto* cover = dynamic_cast<SeasonCover*>(page->carousel->Current());
  ASSERT_NE(cover, nullptr);
  ASSERT_EQ(cover->season.get(), season::Zomtober());
  cover->Open();
  r.H().StepFrames(1);
  for (int ep = 1; ep <= season::EPISODES; ++ep) {
    EXPECT_EQ(SeasonCover::StateOf(*cover->season, ep), SeasonCover::WON) << ep;
    DisplayObject* b = Find(cover, "e" + std::to_string(ep));
    ASSERT_NE(b, nullptr) << "episode button " << ep;
    Point2 at = b->LocalToGlobal({2.5, 2.5});
    EXPECT_EQ(r.H().ReadPixel(int(at.x), int(at.y)), 0xFF000000u | SeasonCover::WON_COLOUR) << "episode " << ep;
  }
}

TEST(Season, EveryEpisodeReadsWholeAndTheSeasonUsesEveryUnitLightAndWeather) {
  RoundRun r(season::RunOptions());
  r.Start("");
  // The whole catalogues, as the editor and the map generator load them.
  Bit::AllBitsLoader();
  Unit::AllUnitsLoader();
  std::set<std::string> placed, weathers;
  std::set<int> lights;
  for (int ep = 1; ep <= season::EPISODES; ++ep) {
    SCOPED_TRACE("zomtober episode " + std::to_string(ep));
    const std::string text = season::MapText(ep);
    ASSERT_FALSE(text.empty());
    const int logged = r.Count("Bit do not exist");
    Map m;
    ASSERT_TRUE(m.ReadMap(text));
    EXPECT_EQ(r.Count("Bit do not exist"), logged) << "a tile names a bit the data lacks";
    ASSERT_TRUE(m.rooms.count("main"));
    size_t units = 0, written = 0;
    for (size_t at = text.find("<u "); at != std::string::npos; at = text.find("<u ", at + 1)) ++written;
    for (const auto& [name, room] : m.rooms) {
      units += room->units.size();
      weathers.insert(room->weather);
      for (const auto& u : room->units) placed.insert(u->name);
      for (const auto& l : room->lights) lights.insert(l->type);
    }
    EXPECT_EQ(units, written) << "a unit names a definition the data lacks";
    // Printed as the map writer prints it.
    std::string back = m.GetMap();
    const size_t a = back.find("<uid>"), b = back.find("</uid>");
    if (a != std::string::npos && b != std::string::npos) back.replace(a, b + 6 - a, "<uid/>");
    EXPECT_TRUE(back == text) << "tools/make_zomtober.py no longer prints maps as the game writes them";
  }
  for (const auto& [name, u] : Unit::Units) {
    if (!u || name.rfind("uman", 0) == 0) continue;
    const bool bonus = name == "gun" || name == "health" || name == "coins" || name == "qv";
    if (bonus) {
      EXPECT_TRUE(placed.count("lootbox") || placed.count("magicchest")) << "nothing drops " << name;
    } else {
      EXPECT_TRUE(placed.count(name)) << "no episode places the unit " << name << "; see docs/SEASON.md";
    }
  }
  for (int t = 0; t <= 5; ++t) EXPECT_TRUE(lights.count(t)) << "no episode has a light of type " << t;
  for (const std::string& w : WeatherPresets::AllPresets()) EXPECT_TRUE(weathers.count(w)) << w;
}
