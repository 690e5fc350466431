// The profile reader: scrambled text in, records out. Any input must end in a record or a logged failure.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "playerdata/SesnProfile.h"
#include "sys/Ratt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Ratt ratt;
  std::string scrambled(reinterpret_cast<const char*>(data), size);
  std::string text = ratt.DECODE(scrambled);
  SesnProfile profile;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_discarded() && profile.ReadJson(parsed)) {
    // What was read must write back as JSON that reads to the same record.
    std::string out = profile.ToJson();
    SesnProfile again;
    if (!again.ReadJson(nlohmann::json::parse(out)) || again.ToJson() != out) __builtin_trap();
    // And the scrambled form must come back whole.
    if (ratt.DECODE(ratt.CODE(out)) != out) __builtin_trap();
  }
  return 0;
}
