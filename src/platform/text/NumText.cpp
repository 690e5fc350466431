/*
 * Turns doubles into script-style text and back. Of settles NaN, infinities and zero first, then
 * picks scientific, zero-padded or fixed form by magnitude; Parse trims blanks and hands the rest
 * to strtod.
 */
#include "platform/text/NumText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/text/Blanks.h"

std::string NumText::Of(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0 too, so its sign is dropped here; to_chars would print "-0".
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
  if (av >= 9007199254740992.0) {
    // Above 2^53 the fixed form spells out the exact binary value (123456789012345683968); the runtime
    // writes the shortest digits and pads them with zeros (123456789012345680000).
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    int exp = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (size_t i = 0; i < e; ++i)
      if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    // 123456789012345680000 gives 17 digits and exponent 20, so 21 - 17 = 4 zeros follow. The
    // digit filter lost the minus sign, hence its return here.
    if (exp + 1 >= int(digits.size()))
      return std::string(v < 0 ? "-" : "") + digits + std::string(size_t(exp + 1) - digits.size(), '0');
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

bool NumText::Parse(const std::string& text, double* out) {
  std::string t = Blanks::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it can't use, so "12px" is refused and *out stays
  // untouched.
  if (end != t.c_str() + t.size()) return false;
  *out = v;
  return true;
}
