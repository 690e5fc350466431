#pragma once
#include <string>

// Blanks (space, tab, CR, LF) around texts read from data files.
class Blanks {
 public:
  static constexpr const char* SET = " \t\r\n";
  static std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(SET);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(SET) - b + 1);
  }
  static bool Only(const std::string& s) { return s.find_first_not_of(SET) == std::string::npos; }
};
