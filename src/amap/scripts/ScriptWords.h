#pragma once
#include <string>
#include <vector>

// The words of a script line and the conversions commands make of them.
class ScriptWords {
 public:
  // The line cut at every single blank: no trimming, so two blanks in a row give an empty word.
  static std::vector<std::string> Split(const std::string& line);
  // words[from..] joined by single blanks, with no blank at the end.
  static std::string Join(const std::vector<std::string>& words, size_t from = 0);
  // A real number; an empty word is 0. False for a word that is no finite number.
  static bool Real(const std::string& word, double* out);
  // A whole number cut toward zero ("672.2" gives 672); an empty word is 0. False for a word that is no
  // number or lies outside the whole-number range.
  static bool Int(const std::string& word, int* out);
  // One to five digits: what the PIN pad can type.
  static bool LockCode(const std::string& word);
};
