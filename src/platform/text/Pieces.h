#pragma once
#include <string>
#include <vector>

// A text cut at a separator.
class Pieces {
 public:
  // Every piece, empty ones too: "a,,b," gives "a", "", "b", ""; "" gives one empty piece.
  static std::vector<std::string> All(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
      size_t at = s.find(sep, from);
      out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) return out;
      from = at + 1;
    }
  }
  // As a line reader gives them: no piece after a last separator, none for "".
  static std::vector<std::string> Read(const std::string& s, char sep) {
    std::vector<std::string> out = All(s, sep);
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
};
