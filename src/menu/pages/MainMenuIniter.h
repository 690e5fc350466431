#pragma once
#include <string>
#include <vector>

#include "menu/DefaultPage.h"

// The main page (page 2 and every number that the page table does not name): title, tagline, the play,
// editor, settings and exit buttons; the build label, the language flags and the icon column of help and
// outside links. No back target.
class MainMenuIniter : public DefaultPage {
 public:
  // The map editor is part of this build: its button is enabled.
  static constexpr bool EDITOR_READY = true;

  MainMenuIniter();
  void Build() override;
  void AfterBuild() override;

  // The icons of the column at the right edge, from the bottom up, for a platform.
  static std::vector<std::string> Icons(const std::string& platform);
  static std::string BuildLabel();

 private:
  void OnClick(const std::string& name);
};
