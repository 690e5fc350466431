#pragma once
#include <string>

// One skill of the table.
class Skill {
 public:
  std::string name;
  int price = 0;
  bool owned = false;
  int tier = 0;
  Skill(const std::string& n, int t) : name(n), tier(t) {}
};
