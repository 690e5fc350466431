#pragma once
#include <string>
#include <vector>

#include "menu/sw_parts/pops/MenuPop.h"

// What the player must be told (PlayerNotices) over the menu page that follows: each phrase wrapped to the
// pop-up's width, one under the other, and a button that closes it.
class NoticePop : public MenuPop {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double PAD = 4;
  static constexpr uint32_t BOX = 0x6E1000;  // lighter than the dimmed page behind

  explicit NoticePop(std::vector<std::string> phrases) : phrases(std::move(phrases)) {}
  void Build() override;

  std::vector<std::string> phrases;
};
