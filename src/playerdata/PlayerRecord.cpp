/*
 * Reads and writes a record through a field table that Describe fills afresh per call.
 */
#include "playerdata/PlayerRecord.h"

RecordFields PlayerRecord::Table() {
  RecordFields t;
  Describe(t);
  return t;
}

bool PlayerRecord::ReadJson(const nlohmann::json& object) { return Table().Read(object); }

std::string PlayerRecord::ToJson() { return Table().Write(); }
