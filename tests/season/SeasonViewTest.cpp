// A recorded round plays the same with a view as without one: what is only seen never draws from the
// numbers that play draws, and a room has the same bodies either way (the decoration the view bakes has
// none). Two episodes cannot: the helicopter's picture sets its lift (episode 5), and the witch attacks only
// while she has a picture (episode 15).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/SeasonRun.h"

namespace {
std::vector<RoundDigest> Replay(int ep, bool with_view, std::string* why) {
  season::Recording rec;
  if (!season::Read(ep, &rec, why)) return {};
  RoundRun::Options o = season::RunOptions();
  o.with_view = with_view;
  RoundRun r(o);
  season::Start(r, ep);
  return r.Run(rec.frames, season::Events(r, rec));
}

std::string FirstDifference(const std::vector<RoundDigest>& a, const std::vector<RoundDigest>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!(a[i] == b[i])) return "frame " + std::to_string(i) + ":\n  " + a[i].Text() + "\n  " + b[i].Text();
  return a.size() == b.size() ? "" : "lengths differ";
}
}  // namespace

class EpisodeView : public ::testing::TestWithParam<int> {};

TEST_P(EpisodeView, PlaysTheSameWithAndWithoutAView) {
  const int ep = GetParam();
  std::string why;
  const std::vector<RoundDigest> headless = Replay(ep, false, &why);
  ASSERT_FALSE(headless.empty()) << why;
  const std::vector<RoundDigest> seen = Replay(ep, true, &why);
  EXPECT_EQ(FirstDifference(headless, seen), "") << "zomtober episode " << ep;
  EXPECT_EQ(TraceHash(headless), TraceHash(seen)) << "zomtober episode " << ep;
}

// Unit skins and loot (2), soldiers and turrets (3), switches over two rooms (8), five rooms and a big bot
// (12), the robot boss's damage look (14), the floating boss and the artillery gun (16).
INSTANTIATE_TEST_SUITE_P(Zomtober, EpisodeView, ::testing::Values(2, 3, 8, 12, 14, 16),
                         [](const ::testing::TestParamInfo<int>& i) { return "Episode" + std::to_string(i.param); });
