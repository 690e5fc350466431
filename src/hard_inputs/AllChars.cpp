#include "hard_inputs/AllChars.h"

#include "platform/input/KeyTable.h"

AllChars::AllChars() {
  // Where two constants share a code the table keeps the first one listed.
  for (const auto& [code, name] : KeyTable::Names()) keys.emplace(code, name);
}

std::string AllChars::Name(int key_code) const {
  auto it = keys.find(key_code);
  return it == keys.end() ? std::string() : it->second;
}
