// The recorder of the season's winning inputs. Disabled in the suite: tools/record_zomtober.sh runs it,
// with the episodes to record in GW_RECORD_EPISODES ("3 7", or "all").
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "season/SeasonRun.h"
#include "season/SeasonWalker.h"

namespace {
std::vector<int> Asked() {
  const char* env = std::getenv("GW_RECORD_EPISODES");
  std::string s = env ? env : "all";
  std::vector<int> out;
  if (s == "all" || s.empty()) {
    for (int ep = 1; ep <= season::EPISODES; ++ep) out.push_back(ep);
    return out;
  }
  std::istringstream in(s);
  int ep;
  while (in >> ep)
    if (ep >= 1 && ep <= season::EPISODES) out.push_back(ep);
  return out;
}
}  // namespace

TEST(SeasonRecord, DISABLED_Episodes) {
  for (int ep : Asked()) {
    SCOPED_TRACE("zomtober episode " + std::to_string(ep));
    std::vector<std::string> plan;
    if (!season::ReadPlan(ep, &plan)) {
      ADD_FAILURE() << "no plan " << season::PlanPath(ep) << "; run tools/make_zomtober.py";
      continue;
    }
    season::Recording rec;
    {
      RoundRun r(season::RunOptions());
      season::Start(r, ep);
      season::Walker w(r);
      std::string why;
      if (!w.Play(plan, &why)) {
        ADD_FAILURE() << "the walker did not win episode " << ep << ": " << why;
        continue;
      }
      if (!season::Won(r)) {
        ADD_FAILURE() << "the plan of episode " << ep << " ended without a victory: " << season::Where(r);
        continue;
      }
      rec = w.Recorded();
    }
    // The recording must win on its own, from a fresh start, or the round is not deterministic.
    {
      RoundRun r(season::RunOptions());
      season::Start(r, ep);
      r.Run(rec.frames, season::Events(r, rec));
      if (!season::Won(r)) {
        ADD_FAILURE() << "the inputs the walker gave do not win episode " << ep
                      << " when replayed from a fresh start: " << season::Where(r);
        continue;
      }
      rec.end = season::Where(r);
    }
    const std::string header = "zomtober episode " + std::to_string(ep) + ": the input that wins it, " +
                               std::to_string(rec.inputs.size()) + " inputs over " + std::to_string(rec.frames) +
                               " frames.\nRecorded by tools/record_zomtober.sh " + std::to_string(ep) +
                               " from the plan tests/season/plans/" + std::to_string(ep) +
                               ".txt; do not edit, record again.";
    EXPECT_TRUE(season::Write(ep, rec, header)) << season::RecordingPath(ep);
    std::printf("zomtober %d: recorded %zu inputs over %d frames\n", ep, rec.inputs.size(), rec.frames);
  }
}
