#pragma once
#include <string>
#include <vector>

// What the player must be told that a lower layer finds out (a map that cannot be played, progress that
// cannot be kept): phrase keys waiting for the menu, which shows them in a pop-up over its next page.
class PlayerNotices {
 public:
  // Shown once, at the next menu page.
  static void Post(const std::string& phrase);
  // The same, but a phrase told once in this run is not told again.
  static void PostOnce(const std::string& phrase);
  static bool Pending() { return !pending_.empty(); }
  // The waiting phrases in the order they came; none wait afterwards.
  static std::vector<std::string> Take();
  static void ResetForTests();

 private:
  static inline std::vector<std::string> pending_;
  static inline std::vector<std::string> told_;
};
