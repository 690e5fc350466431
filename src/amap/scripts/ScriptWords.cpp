/*
 * Cuts script lines into words and turns single words into numbers without throwing. A failed
 * conversion returns false and leaves the caller's value untouched, because the result is written
 * only after the checks pass.
 */
#include "amap/scripts/ScriptWords.h"

#include <cmath>

#include "platform/text/NumText.h"

// The result has at least one word: an empty line gives one empty word, and "a  b" gives "a", "",
// "b".
std::vector<std::string> ScriptWords::Split(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t at = line.find(' ', from);
    out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

std::string ScriptWords::Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

bool ScriptWords::Real(const std::string& word, double* out) {
  if (word.empty()) {
    *out = 0;
    return true;
  }
  double v = 0;
  if (!NumText::Parse(word, &v) || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool ScriptWords::Int(const std::string& word, int* out) {
  double v = 0;
  // The open bounds let through what still fits once the fraction is cut, such as 2147483647.9;
  // casting a double beyond them would be undefined.
  if (!Real(word, &v) || !(v > -2147483649.0 && v < 2147483648.0)) return false;
  *out = static_cast<int>(v);  // toward zero
  return true;
}

bool ScriptWords::LockCode(const std::string& word) {
  if (word.empty() || word.size() > 5) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}
