#pragma once
#include <functional>
#include <memory>
#include <string>

#include "menu/sw_parts/pops/MenuPop.h"
#include "parts/uman/Uman.h"

class Skill;

// The skill shop over the hero set-up page: every skill in a grid and a panel for the selected one with
// the action that fits it (buy, put on, take off, move from another hero). The callback runs after every
// change of the hero's skill.
class SkillPop : public MenuPop {
 public:
  enum State { CARRIED, OTHER_CARRIES, FREE, AFFORDABLE, TOO_DEAR };
  static constexpr int CELL = 22;
  static constexpr int COLUMNS = 5;
  static constexpr int PANEL_BOTTOM = 107;
  static constexpr uint32_t DEFAULT_FACE = 0xC2C2C2, OWNED_FACE = 0xFFFFFF, CARRIED_FACE = 0xFFEE99;
  static constexpr uint32_t HERO_FRAME = 0xFFD400, SELECTED_FRAME = 0xD21E1E;

  SkillPop(UmanPtr hero, std::function<void()> on_change);
  void Build() override;

  UmanPtr uman;
  std::function<void()> on;
  int now = 0;
  SpritePtr skillg, desco;
  State state = FREE;

  void SetSkill(const std::string& id);
  void ShakeIcons();
  void ShakeDesco();
  State StateOf(int id) const;
  // Buys the selected skill when it is not owned and the coins cover it at this moment.
  bool Buy();
  void Action(const std::string& name);
  static bool Owned(int id);
  static int PriceOf(int id);
};
