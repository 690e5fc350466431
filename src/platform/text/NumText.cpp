#include "platform/text/NumText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::string NumText::Of(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  double av = std::fabs(v);
  char buf[64];
  if (av >= 1e21 || av < 1e-6) {
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    // to_chars writes e+21 / e-07; the runtime writes e+21 / e-7
    size_t e = s.find('e');
    if (e != std::string::npos) {
      std::string mant = s.substr(0, e), sign = s.substr(e + 1, 1), digits = s.substr(e + 2);
      while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
      s = mant + "e" + sign + digits;
    }
    return s;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

bool NumText::Parse(const std::string& text, double* out) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(" \t\r\n");
  std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return false;
  *out = v;
  return true;
}
