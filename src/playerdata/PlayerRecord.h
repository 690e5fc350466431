#pragma once
#include <string>

#include "playerdata/RecordFields.h"

// One of the player's records: public fields with defaults, their field table, the repair step after a
// read and the update step before a write.
class PlayerRecord {
 public:
  virtual ~PlayerRecord() = default;
  virtual void Describe(RecordFields& table) = 0;
  virtual void ChekMe() {}
  virtual void BeforSave() {}

  // Stores the members of a parsed object into the fields (no repair step). False for a non-object.
  virtual bool ReadJson(const nlohmann::json& object);
  virtual std::string ToJson();
  RecordFields Table();
};
