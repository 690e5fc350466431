#pragma once
#include <string>

class OnsScript;

// "fx": the effect "sparks" throws a round burst of five spark chips at the point; other names do nothing.
class FxScripter {
 public:
  FxScripter(const std::string& name, double x, double y, OnsScript* run = nullptr);
};
