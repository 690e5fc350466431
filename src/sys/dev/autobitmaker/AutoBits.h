#pragma once
#include <string>
#include <vector>

// The automatic bit lists: after the colour bits, every pack of the developer folder's "resources/bits/"
// gets an "_auto.xml" naming each sprite that none of its bit files names (or none, when there is no such
// sprite); then the bits tree goes to the debug build of every platform (ForceIngameUpdate). The
// constructor does the whole job.
class AutoBits {
 public:
  static constexpr const char* BITS = "resources/bits/";
  static constexpr const char* AUTO = "_auto.xml";
  AutoBits();

  // The bit a sprite file stands for: its name up to the first ".", then up to the first "_".
  static std::string SpriteBit(const std::string& file);

 private:
  void Pack(const std::string& folder, const std::string& pack);
};

// Replaces the "bits" folder of every platform's "bin-debug" (where it is present) with a copy of the
// developer folder's "resources/bits/" tree.
class ForceIngameUpdate {
 public:
  ForceIngameUpdate();
};
