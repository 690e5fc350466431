/*
 * Sorts a line's words into tests and a command, and runs the command on the same target if the
 * tests hold.
 */
#include "amap/scripts/IfMapScript.h"

#include <map>
#include <string>
#include <vector>

#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "amap/scripts/ScriptWords.h"
#include "game_core/Gh.h"
#include "game_core/Logic.h"

namespace {
bool Set(const std::map<std::string, std::string>* table, const std::string& name) {
  if (!table) return false;
  auto it = table->find(name);
  return it != table->end() && !it->second.empty();
}
}  // namespace

IfMapScript::IfMapScript(OnsScript& run) {
  Logic* l = ScriptRound::L();
  std::vector<std::string> kept;
  for (const std::string& w : run.args) {
    if (!w.empty() && w[0] == '$') {
      // The first failed test drops the whole line, so tests combine as "and". Without a round, a
      // "$" test fails. The words "$key map win" leave "map win" to run.
      if (!Set(l ? &l->round_vars : nullptr, w.substr(1))) return;
    } else if (!w.empty() && w[0] == '#') {
      if (!Set(&Gh::IGC, w.substr(1))) return;
    } else {
      kept.push_back(w);
    }
  }
  std::string line = ScriptWords::Join(kept);
  if (line.size() < 3) return;
  OnsScript then(run.target, nullptr, line, true, true, true);
}
