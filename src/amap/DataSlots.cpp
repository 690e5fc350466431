/*
 * Finds a slot by number or by text; a missing key yields one shared absent value, so reading
 * never inserts an entry.
 */
#include "amap/DataSlots.h"

namespace {
const DataValue kAbsent;
}

const DataValue& DataSlots::Get(int key) const {
  auto it = num_.find(key);
  return it == num_.end() ? kAbsent : it->second;
}

const DataValue& DataSlots::Get(const std::string& key) const {
  auto it = text_.find(key);
  return it == text_.end() ? kAbsent : it->second;
}
