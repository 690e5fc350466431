/*
 * Turns the tag word of a definition into its number, upper-casing it first because Get compares
 * exactly.
 */
#include "amap/Tags.h"

#include "amap/OnS.h"
#include <cctype>

int Tags::Get(const std::string& n) {
  static const struct {
    const char* name;
    int value;
  } table[] = {{"NONE", NONE},   {"WALL", WALL},         {"IQ_WALL", IQ_WALL}, {"FAKE_WALL", FAKE_WALL},
               {"RAIL", RAIL},   {"ELEVATOR", ELEVATOR}, {"WIRE", WIRE},       {"BRIDGE", BRIDGE},
               {"LADDER", LADDER}};
  for (const auto& t : table)
    if (n == t.name) return t.value;
  return 0;
}

void Tags::SetBitTag(OnS& o) {
  std::string up = o.tag;
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  o.tag_id = Get(up);
  // NONE gives 0 just as an unknown word does, so a solid bit tagged NONE ends as a wall too.
  if (o.tag_id == 0 && o.solid && o.on_type == OnS::BIT) o.tag_id = WALL;
}
