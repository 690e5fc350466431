// The price report of the developer bar against the game's own skill and gun tables.
#include <gtest/gtest.h>

#include <sstream>

#include "../../sys/dev/DevWorld.h"
#include "parts/coins/CoinerShowBills.h"
#include "parts/skills/Skills.h"
#include "parts/weapons/WeArePons.h"

namespace {
using PriceReport = DevWorld;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}
}  // namespace

TEST_F(PriceReport, RevenueSkillsAndGunsAgainstTheTables) {
  CoinerShowBills bills;
  EXPECT_TRUE(Logged("[CoinerShowBills] COINER COST CENTER"));
  EXPECT_TRUE(run->Has(bills.report));  // printed whole, without a sender
  ASSERT_EQ(bills.report.back(), '\n');
  const std::string eq(37, '='), rule(37, '-');
  std::vector<std::string> want = {eq, "Mid season revenu", rule, "One season 36840$", "All seasons 147360$",
                                   eq, "Skills", rule};
  // Skill 0 (shine) is not listed; each price is 500 + 500 x tier x id.
  const int tier[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 6};
  const std::vector<Skill>& skills = Game::skill->skill_list;
  ASSERT_EQ(skills.size(), 15u);
  long long sum = 0;
  for (size_t id = 1; id < skills.size(); ++id) {
    EXPECT_EQ(skills[id].price, 500 + 500 * tier[id] * int(id)) << skills[id].name;
    want.push_back(skills[id].name + ": " + std::to_string(skills[id].price) + "$");
    sum += skills[id].price;
  }
  EXPECT_EQ(want[8], "deathex: 1000$");
  EXPECT_EQ(want.back(), "reborn: 42500$");
  want.push_back(rule);
  want.push_back("All skills: " + std::to_string(sum) + "$");
  want.insert(want.end(), {eq, "Guns", rule});
  ASSERT_FALSE(Game::wp->shop.empty());
  int last = 0;
  for (const WeaponPtr& w : Game::wp->shop) {
    want.push_back(w->name + " " + std::to_string(w->price));
    EXPECT_LE(last, w->price);  // the shop list is in ascending price
    last = w->price;
  }
  EXPECT_EQ(Lines(bills.report), want);

  // An empty shop leaves the guns headline last.
  Game::wp->shop.clear();
  std::vector<std::string> lines = Lines(CoinerShowBills().report);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{eq, "Guns", rule}));
  EXPECT_EQ(lines[1], "Mid season revenu");
}
