/*
 * Writes each code unit as a count symbol followed by that many decimal digit symbols, each drawn
 * at random from its digit's row, so one text can scramble differently each time. Decoding needs
 * no random state: digit_of_, filled beside rat in the constructor, maps a symbol back to its
 * digit.
 */
#include "sys/Ratt.h"

#include "sys/Sys.h"
#include "sys/Utf16.h"

Ratt::Ratt() : road("}?*oku~Xz=Ra:ys.%7GhebCBUJINvOSDWpEF,MmigA$P34r]TtHqn!d6Qx(l|+K5;f/9w1[#_Zc)V0@-"),
               rng_(std::random_device{}()) {
  digit_of_.fill(-1);
  for (size_t i = 0; i < road.size(); ++i) {
    rat[i % 10].push_back(road[i]);
    digit_of_[size_t(uint8_t(road[i]))] = static_cast<signed char>(i % 10);
  }
  seeds = int(rat[0].size());
  Sys::Out("OMG! Rats!", "Ratt");
}

std::u16string Ratt::CODE16(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() * 6);
  std::uniform_int_distribution<int> pick(0, seeds - 1);
  char digits[8];
  for (char16_t ch : text) {
    unsigned code = ch;
    int n = 0;
    // Fills digits from the end: 65 leaves '6' and '5' in the last two places, and the output
    // stands for 2, 6, 5. The body runs at least once, so code 0 still gets one digit.
    do {
      digits[7 - n++] = char('0' + code % 10);
      code /= 10;
    } while (code);
    out.push_back(char16_t(rat[size_t(n)][size_t(pick(rng_))]));
    for (int k = 8 - n; k < 8; ++k) out.push_back(char16_t(rat[size_t(digits[k] - '0')][size_t(pick(rng_))]));
  }
  return out;
}

std::u16string Ratt::DECODE16(const std::u16string& text) {
  std::u16string out;
  auto digit = [&](size_t at) -> int {
    if (at >= text.size()) return 0;  // cut short: missing digits count as 0
    char16_t s = text[at];
    return s < 128 ? digit_of_[s] : -1;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    int n = digit(pos);
    bool bad = n < 0;
    if (bad) n = 0;
    uint64_t code = 0;
    for (int k = 1; k <= n; ++k) {
      int d = digit(pos + size_t(k));
      if (d < 0) bad = true, d = 0;
      code = code * 10 + unsigned(d);
    }
    out.push_back(bad || code > 0xFFFF ? char16_t(0) : char16_t(code));
    // Moves on by at least one symbol, even after a bad count, so the loop ends.
    pos += size_t(n) + 1;
  }
  return out;
}

std::string Ratt::CODE(const std::string& text) { return Utf16::ToUtf8(CODE16(Utf16::ToUtf16(text))); }
std::string Ratt::DECODE(const std::string& text) { return Utf16::ToUtf8(DECODE16(Utf16::ToUtf16(text))); }
