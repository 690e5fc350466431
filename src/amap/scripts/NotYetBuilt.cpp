/*
 * Logs a command that met an empty slot, failing its run, or by operation name when there is none.
 */
#include "amap/scripts/NotYetBuilt.h"

#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptLog.h"

NotYetBuilt::Ops NotYetBuilt::ops;

void NotYetBuilt::Report(OnsScript* run, const char* operation) {
  if (run) {
    run->Fail(std::string("Not available yet (") + operation + ")");
  } else {
    ScriptLog::Once(std::string("Not available yet: ") + operation, "MakeOnsCommand");
  }
}
