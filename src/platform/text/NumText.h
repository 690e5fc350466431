#pragma once
#include <string>

// Numbers as a script runtime prints them: the shortest text that reads back to the same double
// (9.8, 3.0200000000000005, 16777215, -0.5, 1e+21, 1e-7), "NaN", "Infinity", "-Infinity".
class NumText {
 public:
  static std::string Of(double v);
  // Reads a number the tolerant way: leading/trailing blanks allowed; returns false when it is no number.
  static bool Parse(const std::string& text, double* out);
};
