/*
 * Wins one running round again and again, swapping in another round starter before each win, and
 * checks what the player's coin total gains, that the profile is saved once and which episodes
 * become complete. The season objects and the coin counter are shared between the cases, so the
 * order of the rows matters: a repeated win pays less because an earlier row completed that
 * episode.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/WinGameFunction.h"
#include "game_core/gui/swf_pops/WinScreen.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

TEST(WinBookkeeping, CompletionCoinsOnlyForBuiltInEpisodesAndTheRoundsCoinsReachTheTotal) {
  RoundRun r;
  MapText m;
  m.Room("main");
  r.Start(m.Text());
  Coiner& c = *Game::coiner;
  Season zomtober("zomtober", true), mine("mine", false);
  Season almost("zomtober", true);
  // Episodes 1 to 16 are complete except 5, so a win of 5 fills the season. The copy below is
  // taken before the wins, since the first case that uses almost completes it.
  for (int i = 1; i <= 16; ++i) almost.comlete_ep[size_t(i)] = i != 5;
  Season almost_rich = almost, fresh_rich("zomtober", true);
  struct Case {
    const char* what;
    int type;
    Season* season;
    int ep;
    bool rich;
    int earned;  // round coins from play before the win
    int gain;    // what the total grows by
  } cases[] = {
      {"first win of episode 3", 10, &zomtober, 3, false, 0, 500},
      {"episode 3 again", 10, &zomtober, 3, false, 0, 100},
      {"first win with rich", 10, &fresh_rich, 3, true, 0, 600},
      {"the last missing episode", 10, &almost, 5, false, 0, 1500},
      {"the last missing episode with rich", 10, &almost_rich, 5, true, 0, 1800},
      {"a generated map", 40, nullptr, 0, false, 70, 70},
      {"a player's season", 20, &mine, 2, false, 70, 0},
      {"an editor test", 30, nullptr, 0, false, 70, 0},
  };
  auto hero = Game::uman->Hero(r.L().player_logic->current_uman_id);
  ASSERT_NE(hero, nullptr);
  for (const Case& k : cases) {
    r.Round().roundStarter = std::make_shared<RoundStarter>(k.type, k.season, k.ep);
    hero->skill = k.rich ? Skills::rich : -1;
    // Without this reset the 70 coins of one case would still count in the next.
    c.ResetLovelCoins();
    c.AddToLevelCoins(k.earned, false, 0, 0, false);
    // Read after the round coins are added, so the gain is what the win itself moves into the
    // total. With rich it is a fifth more: 500 becomes 600 and 1500 becomes 1800.
    int total = c.Get();
    int saves = r.Count("Saving User profile");
    WinGameFunction();
    EXPECT_EQ(c.Get() - total, k.gain) << k.what;
    EXPECT_EQ(r.Count("Saving User profile"), saves + 1) << k.what;
    if (k.season && k.type == 10) {
      EXPECT_TRUE(k.season->comlete_ep[size_t(k.ep)]) << k.what;
    }
  }
  EXPECT_EQ(mine.GetSaveString(), Season("mine", false).GetSaveString());  // a player's season is untouched
  // The pop-up was made before the round's coins went into the total.
  std::shared_ptr<WinScreen> last;
  for (const auto& ch : Sys::screen->swf->content->Children())
    if (auto w = std::dynamic_pointer_cast<WinScreen>(ch)) last = w;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->coins, 0);  // an editor test counts no round coins
  EXPECT_EQ(last->total, c.Get());
}
