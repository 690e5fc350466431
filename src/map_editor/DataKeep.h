#pragma once
#include <map>
#include <string>
#include <vector>

#include "amap/Bit.h"
#include "amap/Unit.h"

// The editor's catalogues: loads the bit and unit catalogues with their pictures and groups them by pack
// for the pack lists and pickers, packs and members sorted by name without regard to case.
class DataKeep {
 public:
  DataKeep();
  void Clean();

  std::map<std::string, std::vector<BitPtr>> bit_groups;
  std::map<std::string, std::vector<UnitPtr>> unit_groups;
  std::vector<std::string> bit_pack_array;
  std::vector<std::string> unit_pack_array;

  // Sorts names in place by their lower-case form (ties keep their order).
  static void SortNoCase(std::vector<std::string>& names);
};
