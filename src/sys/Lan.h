#pragma once
#include <string>

// Placeholder of the language service: settles the language of the run and saves it. The phrase table
// comes with the phrase files' own work.
class Lan {
 public:
  static void SetLaguage(const std::string& force = "");
  static std::string Go(const std::string& key) { return key; }
  static void ResetForTests() {}
};
