#pragma once
#include <string>

#include "game_core/gui/swf_pops/IngamePopMenu.h"

// The long-text pop-up: the long phrase of a key in the current language, read from the long-phrase
// file when it opens and wrapped to the menu's width. An unknown key shows only the backdrop.
class BigString : public IngamePopMenu {
 public:
  std::string key;
  std::string text;
  explicit BigString(const std::string& key);

 protected:
  void Build() override;
};
