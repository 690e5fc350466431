#pragma once
#include <string>
#include <vector>

class SounDuck;

// Reads the material and weapon sound sets into a SounDuck and renumbers the materials to match.
class DucksReaders {
 public:
  // The material sets in the order that fixes their numbers.
  static constexpr const char* MATERIAL_ORDER[] = {"steel", "meat", "wood", "stone", "dirt"};

  DucksReaders(SounDuck& duck, const std::string& sound_folder);

  // Full paths of a folder's files whose extension is "mp3" in any case, in listing order; no subfolders.
  static std::vector<std::string> Mp3Files(const std::string& folder);
};
