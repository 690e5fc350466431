#pragma once
#include <array>
#include <random>
#include <string>

// The profile scrambler: every character (UTF-16 code unit) becomes a run of symbols chosen at random
// from a fixed alphabet; unscrambling restores the text exactly. Texts are UTF-8 in and out.
class Ratt {
 public:
  // 80 different printable symbols; a symbol's digit is its position modulo 10.
  std::string road;
  // Row d holds the eight symbols whose digit is d.
  std::array<std::string, 10> rat;
  int seeds = 8;

  Ratt();
  std::string CODE(const std::string& text);
  std::string DECODE(const std::string& text);
  std::u16string CODE16(const std::u16string& text);
  // Always ends after one pass. A symbol outside the alphabet or a code above 65535 gives the character
  // U+0000 there, which no record parses, so a damaged file is never taken for a valid one.
  std::u16string DECODE16(const std::u16string& text);

 private:
  std::array<signed char, 128> digit_of_{};
  std::mt19937 rng_;
};
