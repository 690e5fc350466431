#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/pages/CreditsPage.h"
#include "sys/Lan.h"

using MenuPhrases = MenuWorld;

// Every phrase key that the menu's pages show, in both shipped languages.
TEST_F(MenuPhrases, EveryKeyOfThePagesExistsInBothLanguages) {
  std::vector<std::string> keys = {"loading_4", "full",  "play", "editor", "settings",  "exit",           "mn_ea_wrn",
                                   "credits",   "wiki",  "call", "back",   "close",     "wiki_in_browser"};
  for (const auto& g : CreditsPage::List())
    keys.push_back(g.title);
  for (const char* lang : {"en", "ru"}) {
    Lan::SetLaguage(lang);
    for (const std::string& k : keys) {
      auto it = Lan::Table().find(k);
      ASSERT_NE(it, Lan::Table().end()) << lang << ": " << k;
      EXPECT_FALSE(it->second.empty()) << lang << ": " << k;
    }
  }
}
