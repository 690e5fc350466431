/*
 * Checks the wallet, the round coins and the skill table through their public calls. The cases
 * build their managers as locals instead of using the PartsWorld fixture, so each case clears the
 * Game slots it may have touched with Drop before it ends. Callbacks put into PartsServices stand
 * in for the coin effect and the hero's skill.
 */
#include <gtest/gtest.h>

#include <set>

#include "parts/PartsServices.h"
#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "support/BareRound.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "playerdata/RoundStarter.h"

namespace {
std::vector<int> Parts(const Coiner& c) {
  int a, b, d;
  c.Parts(&a, &b, &d);
  return {a, b, d};
}
}  // namespace

TEST(Wallet, PartsAlwaysSumToTheTotalAndStayBetweenZeroAndIt) {
  Coiner c;
  const int totals[] = {0, 1, 2, 7, 500, 1000, 123456789, -1, -300, 2147483647, -2147483647 - 1};
  for (int v : totals)
    for (int round = 0; round < 200; ++round) {
      c.Reset(v);
      auto p = Parts(c);
      // The parts are added in long long, so a wrong split of an extreme total fails the
      // comparison instead of overflowing int.
      ASSERT_EQ(static_cast<long long>(p[0]) + p[1] + p[2], v);
      for (int part : p) {
        // The bounds follow the sign of the total: for 7 each part lies in 0..7, for -300 in
        // -300..0.
        ASSERT_GE(part, std::min(v, 0)) << v;
        ASSERT_LE(part, std::max(v, 0)) << v;
      }
    }
  // A total of 1 cannot be divided, so one part must hold it whole. The draws are collected
  // because the split may differ from one Reset to the next.
  std::set<std::vector<int>> ones;
  for (int i = 0; i < 300; ++i) {
    c.Reset(1);
    ones.insert(Parts(c));
  }
  const std::set<std::vector<int>> allowed{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const auto& p : ones) EXPECT_TRUE(allowed.count(p));
  c.Reset(0);
  EXPECT_EQ(Parts(c), (std::vector<int>{0, 0, 0}));
  c.Reset(1000);
  c.Add(-300);
  EXPECT_EQ(c.Get(), 700);
  c.Add(2147483647);
  EXPECT_EQ(c.Get(), 2147483647);  // held at the limit, never wrapped
  Game::coiner.Drop();
}

TEST(Wallet, RoundCoinsCountOnlyInCountingRoundsAndRichAddsAFifth) {
  Coiner c;
  Skills s;
  BareRound g;
  Game::g.Enter(&g);
  std::vector<int> shown;
  PartsServices::services.coin_fx = [&](int amount, double, double) { shown.push_back(amount); };
  int skill = -1;
  PartsServices::services.hero_skill = [&] { return skill; };
  // In rounds of types 20 and 30 the 100 coins are dropped, and the coin effect is not called
  // either.
  for (int type : {20, 30}) {
    g.roundStarter = std::make_shared<RoundStarter>(type);
    c.ResetLovelCoins();
    c.AddToLevelCoins(100, true);
    EXPECT_EQ(c.LevelCoint(), 0) << type;
  }
  EXPECT_TRUE(shown.empty());
  g.roundStarter = std::make_shared<RoundStarter>(10);
  // The fraction is cut off, not rounded: 7.9 counts as 7.
  c.AddToLevelCoins(7.9, true, 5, 50);
  EXPECT_EQ(c.LevelCoint(), 7);
  skill = Skills::rich;
  c.ResetLovelCoins();
  c.AddToLevelCoins(7, true, 5, 50);
  EXPECT_EQ(c.LevelCoint(), 9);  // 7 and ceil(1.4)
  // The first 7 is from the round without the skill. With it, the 7 and the bonus of 2 are shown
  // as two separate amounts.
  EXPECT_EQ(shown, (std::vector<int>{7, 7, 2}));
  c.Reset(10);
  EXPECT_EQ(c.Get(), 10);  // round coins never reach the total by themselves
  Game::g.Drop();
  Game::coiner.Drop();
  Game::skill.Drop();
}

TEST(SkillTable, IdsPricesAndOwnedStrings) {
  Skills s;
  ASSERT_EQ(Skills::TOTAL_SKILLS, 15);
  const int prices[] = {500, 1000, 1500, 2000, 2500, 5500, 6500, 7500, 8500, 9500, 15500, 17000, 18500, 20000, 42500};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(s.skill_list[i].price, prices[i]) << s.skill_list[i].name;
  EXPECT_EQ(Skills::shine, 0);
  EXPECT_EQ(Skills::rich, 12);
  EXPECT_EQ(Skills::reborn, 14);
  EXPECT_EQ(s.skill_list[9].name, "fire");
  EXPECT_EQ(s.GetPlayerSkillsX(), std::string(15, '0'));
  struct Case {
    const char* in;
    const char* out;
  };
  // The string is brought to 15 places: short input is filled with zeros, long input is cut, and a
  // character such as x reads as not owned.
  const Case cases[] = {{"", "000000000000000"},
                        {"101", "101000000000000"},
                        {"1x1", "101000000000000"},
                        {"11111111111111111111", "111111111111111"},
                        {"000000000000001", "000000000000001"}};
  for (const Case& c : cases) {
    s.ReadPlayerSkills(c.in);
    EXPECT_EQ(s.GetPlayerSkillsX(), c.out) << c.in;
  }
  Umanity u;
  // The sixth field is the hero's skill. Heroes 0 and 2 both have skill 3, and the lookup gives 2.
  u.ReadLines("1,h,b,l,ak,3,f,0", "1,h,b,l,ak,-1,f,0", "1,h,b,l,ak,3,f,0");
  EXPECT_EQ(s.GetUnitBySkill(3), 2);
  EXPECT_TRUE(s.OnUnit(3));
  EXPECT_FALSE(s.OnUnit(4));
  EXPECT_EQ(s.GetUnitBySkill(4), -1);
  Game::skill.Drop();
  Game::uman.Drop();
}
