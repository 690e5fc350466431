/*
 * Knows a single effect name; another name is noted on the run, if there is one, and throws no
 * chips.
 */
#include "amap/scripts/FxScripter.h"

#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/OnsScript.h"

FxScripter::FxScripter(const std::string& name, double x, double y, OnsScript* run) {
  if (name != "sparks") {
    if (run) run->Note("Unknown effect \"" + name + "\"");
    return;
  }
  ScriptServices::services.AddChipRound(x, y, /*SPARKS*/ 0, 5, 4);
}
