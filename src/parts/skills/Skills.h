#pragma once
#include <string>
#include <vector>

#include "parts/skills/Skill.h"

// The fixed table of skills with their ids and prices, and which of them the player owns.
class Skills {
 public:
  static int shine, deathex, lucky, reload, critical, jet_pack, doctor, chekgun, double_gun, fire, field, nobro,
      rich, gunman, reborn;
  static int TOTAL_SKILLS;
  static bool REBORN_USED;
  static int COUNTER;

  std::vector<Skill> skill_list;

  Skills();
  virtual ~Skills();

  bool OnUnit(int id) const;
  // The hero (0, 1, 2) carrying the skill, the last that matches; -1 when none does.
  int GetUnitBySkill(int id) const;
  std::string GetPlayerSkillsX() const;
  void ReadPlayerSkills(const std::string& s);
};
