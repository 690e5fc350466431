/*
 * Checks how a player profile is made, repaired, saved and reset. Stored values enter through
 * ReadJson or a directly set field, ChekMe repairs them and hands them to the live coin, skill and
 * uman objects, BeforSave gathers the live state back into the record, and Reset clears the
 * progress. Sys::DEBUG and the captured log outlive a table row, so the id test sets both anew for
 * each row.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "RecordsWorld.h"
#include "playerdata/SesnProfile.h"

using nlohmann::json;

namespace {
// Takes the month as 1 to 12 and shifts it to the 0 to 11 that tm wants. timegm reads the fields
// as UTC, so the result does not depend on the machine's time zone; the milliseconds are added
// afterwards because time_t is given whole seconds.
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s, int ms) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return std::chrono::system_clock::from_time_t(timegm(&tm)) + std::chrono::milliseconds(ms);
}
// A new id comes from the current clock, so tests can check only its form, not its value.
bool TwelveDigits(const std::string& id) {
  return id.size() == 12 && id.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

TEST(ProfileId, TwelveDigitsFromTheUtcClock) {
  // The digits are the last digit of the year, the month counted from 0, day, hour, minute and
  // milliseconds: 6 11 03 14 05 089. The seconds (59) are left out.
  EXPECT_EQ(SesnProfile::NewId(Utc(2026, 12, 3, 14, 5, 59, 89)), "611031405089");
  EXPECT_EQ(SesnProfile::NewId(Utc(2020, 1, 1, 0, 0, 0, 0)), "000010000000");
  EXPECT_EQ(SesnProfile::NewId(Utc(2019, 7, 31, 23, 59, 1, 999)), "906312359999");
}

using ProfileWorld = RecordsWorld;

TEST_F(ProfileWorld, IdRuleOnRepair) {
  struct Case {
    const char* stored;
    bool debug;
    const char* expect;  // "" = a new twelve-digit id
  };
  const Case cases[] = {{"", false, ""},         {"000", false, ""},          {"mrv000", false, ""},
                        {"mrv123", false, "mrv123"}, {"611031405089", false, "611031405089"},
                        {"abc", true, "000"},    {"", true, "000"},
                        // Ids that are not in the id's form never stay, and their text is never logged.
                        {"../x", false, ""},     {"mrv4x", false, ""},        {"6110314050891", false, ""},
                        {"61103140 5089", false, ""}};
  for (const Case& c : cases) {
    // DEBUG changes the outcome: "abc" becomes "000" with it on, while a bad id gets a new
    // twelve-digit one with it off.
    Sys::DEBUG = c.debug;
    // Logged searches all collected lines, so a refusal from an earlier row would otherwise count
    // for this one.
    log.clear();
    SesnProfile p;
    p.myid = c.stored;
    p.ChekMe();
    if (*c.expect)
      EXPECT_EQ(p.myid, c.expect) << c.stored;
    else
      EXPECT_TRUE(TwelveDigits(p.myid)) << c.stored << " -> " << p.myid;
    // An empty id and the placeholders "000" and "mrv000" are replaced without a refusal line.
    // "../x" is refused, and the log gives only its length, 4.
    bool refused = !c.debug && *c.stored && std::string(c.stored) != "000" && std::string(c.stored) != "mrv000" &&
                   !SesnProfile::IsIdForm(c.stored);
    EXPECT_EQ(Logged("[Sens] Refused the stored player id: no player id (" + std::to_string(strlen(c.stored)) +
                     " characters)"),
              refused)
        << c.stored;
    if (refused) {
      for (const std::string& line : log) EXPECT_EQ(line.find(c.stored), std::string::npos) << line;
    }
  }
  Sys::DEBUG = false;
}

TEST_F(ProfileWorld, DataVersionDecidesTheFirstRunAndNewerFormatsKeepTheirMembers) {
  struct Case {
    int version, runs;
    int runs_after;
    bool first_run;
  };
  // Below 913 the run count falls to 0, so 40 runs at 912 start over. At exactly 913 a count of 1
  // still means a first run, while at 914 it does not.
  const Case cases[] = {{0, 0, 0, true}, {912, 40, 0, true}, {913, 1, 1, true}, {913, 5, 5, false}, {914, 5, 5, false},
                        {914, 1, 1, false}};
  for (const Case& c : cases) {
    SesnProfile p;
    p.ReadJson(json{{"data_version", c.version}, {"appruns", c.runs}, {"future", {1, 2}}});
    p.ChekMe();
    EXPECT_EQ(p.appruns, c.runs_after) << c.version;
    EXPECT_EQ(p.NeedsFirstRun(), c.first_run) << c.version << "/" << c.runs;
    bool kept = json::parse(p.ToJson()).contains("future");
    EXPECT_EQ(kept, c.version > 913) << c.version;
  }
}

TEST_F(ProfileWorld, RepairFeedsTheLiveObjectsAndBeforSaveGathersThem) {
  MakeUser();
  SesnProfile& p = *user->profile;
  p.ReadJson(json{{"cnr_1", 300}, {"cnr_2", -50}, {"cnr_3", 7}, {"skills", "101"},
                  {"um0", "16760972,h,b,l,ak,12,f,0"}, {"maps", "zomtober:" + std::string(17, '1') + ","}});
  p.ChekMe();
  // The balance is the sum of the three parts, of which one may be negative: 300 - 50 + 7 = 257.
  // Adding 43 below makes the 300 that BeforSave must split again.
  EXPECT_EQ(coiner->Get(), 257);
  EXPECT_TRUE(skills->skill_list[0].owned);
  EXPECT_FALSE(skills->skill_list[1].owned);
  EXPECT_TRUE(skills->skill_list[2].owned);
  EXPECT_EQ(uman->SkillOf(0), 12);
  coiner->Add(43);
  skills->skill_list[14].owned = true;
  p.BeforSave();
  EXPECT_EQ(p.cnr_1 + p.cnr_2 + p.cnr_3, 300);
  // The text is written at full length, one digit for each of 15 skills, though only "101" was
  // read.
  EXPECT_EQ(p.skills, "101000000000001");
  // Items the wardrobe does not know come back as the nude items; with no face pictures the face stays.
  EXPECT_EQ(p.um0, "16760972,nudehead,nudebody,nudelegs,ak,12,f,0");
}

TEST_F(ProfileWorld, ResetKeepsIdVersionTimeAndSteamId) {
  MakeUser();
  SesnProfile& p = *user->profile;
  p.ReadJson(json{{"myid", "mrv77"}, {"data_version", 912}, {"time_qv", 99}, {"steam_id", "s"}, {"deathes", 4},
                  {"killed_emn", 8}, {"ingametime", 100}, {"mapplayed", 3}, {"skills", "111"}, {"cnr_1", 40}});
  p.ChekMe();
  p.Reset();
  EXPECT_EQ(p.myid, "mrv77");
  EXPECT_EQ(p.data_version, 912);
  EXPECT_EQ(p.time_qv, 99);
  EXPECT_EQ(p.steam_id, "s");
  // The run count becomes 1, not 0, unlike the other counters.
  EXPECT_EQ(p.appruns, 1);
  EXPECT_EQ(p.deathes + p.killed_emn + p.ingametime + p.mapplayed + p.cnr_1, 0);
  EXPECT_EQ(coiner->Get(), 0);
  EXPECT_EQ(skills->GetPlayerSkillsX(), std::string(15, '0'));
  EXPECT_TRUE(Logged("[SesnProfile] Full sens profile reset"));
}
