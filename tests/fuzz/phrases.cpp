// Phrase files of the application folder: any bytes as a phrase file and as "big.xml" give a phrase
// table (or a logged error) and phrases looked up without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "sys/Lan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::Put(fuzz::App("strings/menu.xml"), text);
  fuzz::Put(fuzz::App("strings/big.xml"), text);
  Lan::SetLaguage(size % 2 ? "en" : "ru");
  for (const auto& [key, phrase] : Lan::Table()) {
    if (Lan::Go(key) != phrase) __builtin_trap();
    Lan::Ro(key, key);
    break;
  }
  Lan::BigGo("about");
  Lan::BigGo(text.substr(0, 16));
  return 0;
}
