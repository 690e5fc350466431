#pragma once
#include <map>
#include <string>

// Names of the key codes as the platform's keyboard constants call them, for the controls page.
class AllChars {
 public:
  std::map<int, std::string> keys;
  AllChars();
  // The name of a code, or "" when it has none.
  std::string Name(int key_code) const;
};
