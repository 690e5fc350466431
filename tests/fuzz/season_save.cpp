// The completion text of the seasons (from the profile file or the web service): any text applies to the
// known seasons only, and what the list then writes reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "playerdata/SeasonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  static SeasonReader* list = [] {
    for (const char* f : {"maps/zomtober/1.xml", "maps/zomtober/3.xml", "maps/season_1/1.xml"})
      fuzz::Put(fuzz::App(f), "<map/>");
    return new SeasonReader();
  }();
  list->FullReset();
  list->ReadFromSave(std::string(reinterpret_cast<const char*>(data), size));
  std::string saved = list->SaveString();
  list->FullReset();
  list->ReadFromSave(saved);
  if (list->SaveString() != saved) __builtin_trap();
  return 0;
}
