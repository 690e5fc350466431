/*
 * Dials codes on the cheat page by clicking its keys, then checks the text shown, the line
 * collected and what the code changed: coins, seasons, the profile or a started micro-game.
 * Calling empties the collected line while the display keeps an answer, so the two are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "menu/pages/CheatPage.h"
#include "microgames/simple/MgLanding.h"
#include "parts/coins/Coiner.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct Keypad : MenuWorld {
  // Looked up anew on each call, because the current page changes during a test; null when another
  // page or none is open, so Display() and Typed() need the cheat page.
  CheatPage* Page() { return dynamic_cast<CheatPage*>(Menu().Current().get()); }
  std::string Display() { return Page()->Display()->GetText(); }
  void Dial(const std::string& code) {
    for (char c : code) ClickOn("_" + std::string(1, c));
    ClickOn("call");
  }
};
}  // namespace

TEST_F(Keypad, KeysCollectTheLineAndWrongLinesAreRefused) {
  Go(Page::CHEAT);
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Display(), CheatPage::PROMPT);
  EXPECT_EQ(Menu().BackTarget(), 2);
  ClickOn("_*");
  ClickOn("_#");
  ClickOn("_0");
  EXPECT_EQ(Display(), "*#0");
  EXPECT_EQ(Page()->Typed(), "*#0");
  ClickOn("call");
  EXPECT_EQ(Display(), "...");
  EXPECT_EQ(Page()->Typed(), "");
  ClickOn("call");  // an empty line
  EXPECT_EQ(Display(), "...");
  int coins = Game::coiner->Get();
  // The tail is a working code, so this shows that the whole line has to match and not just its
  // end.
  Dial("18126907318");  // one symbol too many in front
  EXPECT_EQ(Display(), "...");
  EXPECT_EQ(Game::coiner->Get(), coins);
}

TEST_F(Keypad, EachCodeDoesItsOwnThing) {
  Go(Page::CHEAT);
  int coins = Game::coiner->Get();
  Dial("8126907318");
  EXPECT_EQ(Display(), "Calling $Brell$");
  EXPECT_LT(Page()->Display()->alpha, 1);  // blinking
  EXPECT_EQ(Page()->Typed(), "");
  Dial("8126907318");  // the next call starts from an empty line
  // Measured from before the first call: the two calls together add 2000.
  EXPECT_EQ(Game::coiner->Get(), coins + 2000);

  Steps(30);
  // Set back by hand, so that an alpha below 1 further down comes from the new code's blinking.
  Page()->Display()->alpha = 1;
  Dial("2841936");
  EXPECT_EQ(Display(), "2841936");  // accepted: the typed line stays shown and blinks
  EXPECT_LT(Page()->Display()->alpha, 1);
  Dial("7392614");
  EXPECT_EQ(Display(), "7392614");

  Dial("6039251");
  EXPECT_TRUE(run->Has("[*] Open All Season!"));
  for (auto& s : Game::user->seasons.basic_seasons)
    for (size_t ep = 1; ep < s->comlete_ep.size(); ++ep) EXPECT_TRUE(s->comlete_ep[ep]);

  Dial("*#4162#");
  EXPECT_EQ(Display(), "Full reset");
  EXPECT_EQ(Game::user->profile->appruns, 1);
  EXPECT_EQ(Game::coiner->Get(), 0);
  EXPECT_TRUE(run->Has("[SesnProfile] Full sens profile reset"));
}

TEST_F(Keypad, TheLandingCodeStartsTheGameWhichEndsOnTheMainPage) {
  Go(Page::CHEAT);
  Dial("9163718");
  ASSERT_NE(dynamic_cast<MgLanding*>(Game::microgame.get()), nullptr);
  EXPECT_TRUE(run->Has("[MG] Starting MicroGame landing"));
  EXPECT_EQ(Menu().Current(), nullptr);  // the game took the flat layer
  // The menu's mouse stands still during the game and has to run again once key 27 has led back.
  EXPECT_FALSE(FakeMouse::Running());
  run->h.KeyPress(27);  // the game's back
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(Menu().now, 2);
  EXPECT_NE(dynamic_cast<MainMenuKB*>(Sys::hardInput->Current()), nullptr);
  EXPECT_TRUE(FakeMouse::Running());
  run->h.KeyPress(27);  // the main page ignores back
  EXPECT_EQ(Menu().now, 2);
}

TEST_F(Keypad, LeavingForgetsTheLine) {
  Go(Page::CHEAT);
  ClickOn("_5");
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, 2);
  Go(Page::CHEAT);
  EXPECT_EQ(Page()->Typed(), "");
  EXPECT_EQ(Display(), CheatPage::PROMPT);
}
