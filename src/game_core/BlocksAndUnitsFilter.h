#pragma once
#include <string>
#include <unordered_set>
#include <vector>

class Map;
class OnS;

// Drops every bit and unit definition that the round's map does not need (placed, or named by the "add"
// line of a kept definition) and resolves the materials of those that stay.
class BlocksAndUnitsFilter {
 public:
  BlocksAndUnitsFilter();  // the running round's map
  explicit BlocksAndUnitsFilter(const Map* map);

 private:
  struct Names {
    std::vector<std::string> list;
    std::unordered_set<std::string> seen;
    bool Add(const std::string& name);  // false when already there
    void Clear();
  };
  Names units_, bits_;
  void UnitRule(const std::string& name, const OnS* object);
  void BitRule(const std::string& name);
  void Search(const OnS& object, bool is_bit, const std::string& pack);
};
