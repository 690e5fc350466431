/*
 * Merges JSON objects one level deep: a nested object is replaced whole, not merged.
 */
#include "sys/MergeObjects.h"

#include <cmath>
#include <nlohmann/json.hpp>

bool MergeObjects::Falsy(const nlohmann::json& v) {
  if (v.is_null()) return true;
  if (v.is_boolean()) return !v.get<bool>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    return d == 0 || std::isnan(d);
  }
  if (v.is_number()) return v.get<int64_t>() == 0;
  if (v.is_string()) return v.get_ref<const std::string&>().empty();
  // Objects and arrays count as true even when empty.
  return false;
}

MergeObjects::MergeObjects(nlohmann::json& target, bool override, const std::vector<nlohmann::json>& sources) {
  if (target.is_null()) target = nlohmann::json::object();
  if (!target.is_object()) return;
  for (const nlohmann::json& src : sources) {
    if (!src.is_object()) continue;
    for (auto it = src.begin(); it != src.end(); ++it) {
      auto found = target.find(it.key());
      // Tests the target as earlier sources left it: {a: 0} with {a: 5}, {a: 7} ends as 5, with
      // override as 7.
      if (override || found == target.end() || Falsy(*found)) target[it.key()] = it.value();
    }
  }
}
