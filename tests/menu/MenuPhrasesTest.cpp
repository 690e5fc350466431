/*
 * Gathers the phrase keys of the menu pages into one list, then loads each language in turn and
 * looks the whole list up in the phrase table. The list is mostly written by hand, so a key newly
 * used on a page must be added here to be checked; credits titles come from the page's own list.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/pages/CreditsPage.h"
#include "sys/Lan.h"

using MenuPhrases = MenuWorld;

// Every phrase key that the menu's pages show, in both shipped languages.
TEST_F(MenuPhrases, EveryKeyOfThePagesExistsInBothLanguages) {
  std::vector<std::string> keys = {"loading_4", "full",  "play", "editor", "settings",  "exit",           "mn_ea_wrn",
                                   "credits",   "wiki",  "call", "back",   "close"};
  for (const auto& g : CreditsPage::List())
    keys.push_back(g.title);
  // The play page, the hero set-up page and its shops.
  for (const char* k : {"in_build", "my_ses", "season_rogue", "season_rogue_full", "yours_wear", "mn_weap", "coolnest",
                        "spersec", "head", "body", "legs", "not_en_money", "fireproof", "take_off", "take_on",
                        "switch_it", "eqp_other", "buy_for"})
    keys.push_back(k);
  for (const char* s : {"shine", "deathex", "lucky", "reload", "critical", "jet_pack", "doctor", "chekgun", "double_gun",
                        "fire", "field", "nobro", "rich", "gunman", "reborn"}) {
    // Each skill needs a name and a description: shine gives skill_shine and skill_desc_shine.
    keys.push_back(std::string("skill_") + s);
    keys.push_back(std::string("skill_desc_") + s);
  }
  // The settings pages.
  for (const char* k : {"sound", "video", "cntrls", "ingame", "sound_fx", "music", "full_screen", "qlt_light",
                        "l_qlt_16", "l_qlt_8", "l_qlt_4", "l_qlt_2", "l_qlt_1", "dyn_light", "particles", "auto_fire",
                        "bonus_weapon", "touchscreen", "finger_pad", "pad_size", "pad_set", "bt_touchpd", "set_bt",
                        "bt_done", "reset"})
    keys.push_back(k);
  for (const char* a : {"up", "down", "left", "right", "fire", "jump", "q", "e", "r", "back"})
    keys.push_back(std::string("bt_") + a);
  for (const char* lang : {"en", "ru"}) {
    // The table is shared and follows the language set last, so this comes before the lookups.
    Lan::SetLaguage(lang);
    for (const std::string& k : keys) {
      auto it = Lan::Table().find(k);
      // A missing key ends the test, because the next line reads through the iterator; an empty
      // phrase lets the loop go on.
      ASSERT_NE(it, Lan::Table().end()) << lang << ": " << k;
      EXPECT_FALSE(it->second.empty()) << lang << ": " << k;
    }
  }
}
