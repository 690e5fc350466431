#pragma once
#include <string>
#include <vector>

// A folder of up to 16 episode maps and the completion of each episode (slot 0 unused).
class Season {
 public:
  static constexpr int SLOTS = 17;
  bool native_pack = false;
  std::string name;
  std::vector<bool> episodes = std::vector<bool>(SLOTS, false);
  std::vector<bool> comlete_ep = std::vector<bool>(SLOTS, false);
  bool under_construction = false;

  Season(const std::string& name, bool native, bool under_construction = false);
  std::string GetSaveString() const;
};
