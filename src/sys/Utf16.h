#pragma once
#include <string>

// UTF-8 texts of the files <-> the UTF-16 code units in which the system counts characters.
class Utf16 {
 public:
  // Lone surrogates survive the round trip (written as 3-byte sequences); bytes that are not UTF-8
  // become U+FFFD.
  static std::u16string ToUtf16(const std::string& s);
  static std::string ToUtf8(const std::u16string& s);
};
