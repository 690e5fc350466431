#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Copies the keys of the sources onto the target (the constructor does the work). With override every
// key is copied; without it only where the target's value counts as false (missing, null, 0, NaN, "",
// false). Sources are taken in order; a source that is not an object adds nothing.
class MergeObjects {
 public:
  MergeObjects(nlohmann::json& target, bool override, const std::vector<nlohmann::json>& sources);
  static bool Falsy(const nlohmann::json& v);
};
