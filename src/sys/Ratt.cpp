#include "sys/Ratt.h"

#include "sys/Sys.h"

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
    pos += size_t(n) + 1;
  }
  return out;
}

std::string Ratt::CODE(const std::string& text) { return ToUtf8(CODE16(ToUtf16(text))); }
std::string Ratt::DECODE(const std::string& text) { return ToUtf8(DECODE16(ToUtf16(text))); }

std::u16string Ratt::ToUtf16(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  auto cont = [&](size_t at) { return at < n && (uint8_t(s[at]) & 0xC0) == 0x80; };
  while (i < n) {
    uint8_t b = uint8_t(s[i]);
    uint32_t cp;
    size_t len;
    if (b < 0x80) {
      cp = b, len = 1;
    } else if (b >= 0xC2 && b < 0xE0 && cont(i + 1)) {
      cp = ((b & 0x1Fu) << 6) | (uint8_t(s[i + 1]) & 0x3Fu), len = 2;
    } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
      cp = ((b & 0x0Fu) << 12) | ((uint8_t(s[i + 1]) & 0x3Fu) << 6) | (uint8_t(s[i + 2]) & 0x3Fu), len = 3;
      if (cp < 0x800) cp = 0xFFFD;
    } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((b & 0x07u) << 18) | ((uint8_t(s[i + 1]) & 0x3Fu) << 12) | ((uint8_t(s[i + 2]) & 0x3Fu) << 6) |
           (uint8_t(s[i + 3]) & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    } else {
      cp = 0xFFFD, len = 1;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
    i += len;
  }
  return out;
}

std::string Ratt::ToUtf8(const std::u16string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t cp = s[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
      ++i;
    }
    if (cp < 0x80) {
      out.push_back(char(cp));
    } else if (cp < 0x800) {
      out.push_back(char(0xC0 | (cp >> 6)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}
