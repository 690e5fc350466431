#pragma once
#include <string>
#include <vector>

#include "menu/DefaultPage.h"

// The credits (page 7): a slide show of the groups of people behind the game on black, each slide shown
// for 50 ms a character plus a second, ending on the title, which stays.
class CreditsPage : public DefaultPage {
 public:
  struct Group {
    std::string title;
    std::vector<std::string> entries;
  };
  static constexpr uint32_t TITLE_TINT = 0xFFB31A;

  CreditsPage() : DefaultPage(BACKGROUND) {}
  void AfterBuild() override;
  void Clean() override;

  static const std::vector<Group>& List();
  // The slide on screen: its length in ms (0 for the last one) and what it shows.
  double SlideMs() const { return slide_ms_; }
  bool Finished() const { return finished_; }

 private:
  void ShowSlide();
  double AddLine(const std::string& text, uint32_t tint, const std::string& font = "");
  size_t group_ = 0, next_ = 0;
  int timer_ = 0;
  double slide_ms_ = 0;
  bool finished_ = false;
};
