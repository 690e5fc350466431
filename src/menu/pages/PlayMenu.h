#pragma once
#include <memory>
#include <string>

#include "menu/DefaultPage.h"

class SeasonSelectMenu;

// The play page (page 9): the carousel of season covers and the generator's, the heroes (each opens the
// hero set-up page) and back.
class PlayMenu : public DefaultPage {
 public:
  PlayMenu() : DefaultPage(BACKGROUND) {}
  void Build() override;
  void AfterBuild() override;
  void Clean() override;
  std::shared_ptr<SeasonSelectMenu> carousel;

 private:
  void HeroClick(const std::string& name);
};
