#pragma once
#include <string>

// Placeholder: holds only what the start-up chain and the profile need until its own work fills it.
// Until the heroes land, the roster is the three heroes' stored lines.
class Umanity {
 public:
  Umanity();
  virtual ~Umanity() = default;

  int current_uman = 0;
  std::string lines[3];

  // The profile's ReadUmans: a new roster of three heroes from their lines.
  void ReadLines(const std::string& l0, const std::string& l1, const std::string& l2);
  // LineOperator("") of hero `id`.
  std::string SaveLine(int id) const;
  // The hero's `skill`, -1 for none.
  int SkillOf(int id) const;
};
