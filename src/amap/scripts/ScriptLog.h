#pragma once
#include <memory>
#include <string>
#include <unordered_set>

class Map;
class OnS;

// Log lines of map scripts that would otherwise repeat every frame (a trigger touched all the time, a
// behaviour's line): each text is written once per round run. A new map read (a start or a restart)
// starts afresh, so a map maker sees every failure of every run once.
class ScriptLog {
 public:
  static constexpr size_t KEEP = 1024;  // distinct texts remembered; past it the memory starts afresh

  // Writes the line unless `key` was written already in this run (key "" means the line itself).
  static void Once(const std::string& line, const std::string& sender, const std::string& key = "");
  // "unit zombie at 64, 32", "tile wls.brick at cell 3, 4 layer 4", "trigger at 0, 0", "light at ..."
  // or "no object"; with the event when one is named.
  static std::string Holder(const OnS* o, const std::string& event);
  static void Forget();

 private:
  static std::unordered_set<std::string> seen_;
  static std::weak_ptr<Map> map_;
};
