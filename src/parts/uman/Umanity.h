#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parts/uman/Uman.h"

class Unit;

// The roster of the three heroes (Game::uman) and the round's checkpoint.
class Umanity {
 public:
  int current_uman = 0;
  std::vector<UmanPtr> umanity;  // index = hero id; empty until the profile's lines are read
  std::string ch_room = "main";
  int ch_x = 0;
  int ch_y = 0;

  Umanity();
  virtual ~Umanity();

  // Checkpoint back to "main" 0, 0; heroes rebuilt from the profile's lines and dressed.
  void ShakeForRound();
  // Calls fn for heroes 0, 1, 2, alive or not (the write-only `Lambda`).
  void Lambda(const std::function<void(Uman&)>& fn);
  void ForEachUman(const std::function<void(Uman&)>& lambda, bool anyway = false);
  // The hero to control from id on (wrapping 2 to 0), the first living one; nullptr when none lives.
  UmanPtr NowUman(int id) const;
  UmanPtr GetUmanByUnit(const Unit* u) const;
  int Active() const;
  void PrepareUmans();
  UmanPtr Hero(int id) const;

  // The profile's ReadUmans: a new roster of three heroes from their lines, each with its player unit.
  void ReadLines(const std::string& l0, const std::string& l1, const std::string& l2);
  // LineOperator("") of hero `id`; "" when there is no such hero.
  std::string SaveLine(int id) const;
  // The hero's `skill`, -1 for none.
  int SkillOf(int id) const;
};
