#pragma once
#include <string>

// The profile scrambler: every character becomes a run of symbols from a fixed alphabet.
class Ratt {
 public:
  Ratt();
  std::string CODE(const std::string& text);
  std::string DECODE(const std::string& text);
};
