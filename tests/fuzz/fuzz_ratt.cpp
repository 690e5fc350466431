// libFuzzer target: unscrambling any text ends, stays in bounds, and scrambling round-trips.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sys/Ratt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Ratt* ratt = new Ratt();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string plain = ratt->DECODE(text);
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i + 1 < size; i += 2) units[i / 2] = char16_t(data[i] | (data[i + 1] << 8));
  if (ratt->DECODE16(ratt->CODE16(units)) != units) __builtin_trap();
  (void)plain;
  return 0;
}
