/*
 * Checks how seasons are found on disk, how completion is kept as text, how player seasons are
 * added, and which flags a round type sets. SeasonReader scans the application and user map
 * folders when it is constructed, so files must be in place before that. Completion then travels
 * through ReadFromSave and SaveString, and through the profile when a user exists.
 */
#include <gtest/gtest.h>

#include "RecordsWorld.h"
#include "playerdata/Round.h"
#include "playerdata/RoundStarter.h"
#include "sys/dev/OpenAllSeasons.h"

using Seasons = RecordsWorld;

namespace {
// Character n stands for episode n, so a season's 17 flags cover the unused slot 0 and episodes 1
// to 16.
std::string Flags(const std::vector<bool>& v) {
  std::string s;
  for (bool b : v) s += b ? '1' : '0';
  return s;
}
}  // namespace

TEST_F(Seasons, EpisodeFilesGapsAndIgnoredEntries) {
  for (const char* f : {"1.xml", "2.XML", "5.xml", "16.xml", "17.xml", "0.xml", "x.xml", "3.txt", "4.xml.bak"})
    Put(AppDir() + "maps/zomtober/" + f, "<map/>");
  Put(AppDir() + "maps/zomtober/6.xml/inner.txt", "a folder named like an episode");
  Put(AppDir() + "maps/readme.txt", "not a season");
  SeasonReader r;
  ASSERT_TRUE(r.seasons.count("zomtober"));
  // slot 0 unused; 1, 2, 5 and 16 present; 17, 0, names, other extensions and folders ignored
  EXPECT_EQ(Flags(r.seasons["zomtober"]->episodes), "01100100000000001");
  EXPECT_EQ(r.seasons.size(), 1u);
  // EpisodeOf looks at the number alone, so "7.xmlx" still gives 7; the listing above is what
  // leaves out other extensions. A negative number gives 0, the unused slot.
  EXPECT_EQ(SeasonReader::EpisodeOf("7.xmlx"), 7);
  EXPECT_EQ(SeasonReader::EpisodeOf("-1.xml"), 0);
}

TEST_F(Seasons, ListsCompletionTextAndBuiltInWinsOverPlayerFolder) {
  Put(AppDir() + "maps/zomtober/1.xml", "<map/>");
  Put(UserDir() + "maps/ZomTober/1.xml", "<map/>");
  Put(UserDir() + "maps/season_1/1.xml", "<map/>");
  SeasonReader r;
  EXPECT_TRUE(r.seasons["zomtober"]->native_pack);
  // Four built-in seasons and season_1. The player's ZomTober folder adds no sixth entry beside
  // the built-in season of that name, whatever its letter case.
  ASSERT_EQ(r.all_seasons.size(), 5u);
  std::vector<std::string> names;
  for (auto& s : r.all_seasons) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{"zomtober", "snowjungle", "welcome404", "moon1999", "season_1"}));
  EXPECT_TRUE(r.basic_seasons[1]->under_construction);
  // A player's season starts with every flag set, while built-in ones start with none.
  EXPECT_EQ(Flags(r.seasons["season_1"]->comlete_ep), std::string(17, '1'));
  std::string zeros(17, '0');
  // Only built-in seasons are written, so season_1 is missing here, although ReadFromSave below
  // does accept flags for it.
  EXPECT_EQ(r.SaveString(), "zomtober:" + zeros + ",snowjungle:" + zeros + ",welcome404:" + zeros + ",moon1999:" +
                                zeros + ",");
  // A 16-flag part is ignored, the others apply; unknown names and junk change nothing.
  r.ReadFromSave("zomtober:0110000000000000,season_1:00000000000000000,nope:11111111111111111,:x,,garbage");
  EXPECT_EQ(Flags(r.seasons["zomtober"]->comlete_ep), zeros);
  EXPECT_EQ(Flags(r.seasons["season_1"]->comlete_ep), zeros);
  // Whatever follows a second colon is ignored and the 17 flags before it still apply.
  r.ReadFromSave("zomtober:01100000000000001:tail");
  EXPECT_EQ(r.seasons["zomtober"]->GetSaveString(), "zomtober:01100000000000001");
  r.FullReset();
  EXPECT_EQ(r.seasons["zomtober"]->GetSaveString(), "zomtober:" + zeros);
}

TEST_F(Seasons, AddSeasonNamesKeepCompletionAndShakeKeepsDeleted) {
  Put(AppDir() + "maps/zomtober/1.xml", "<map/>");
  FileSystem::MakeDirs(UserDir() + "maps/season_1");
  FileSystem::MakeDirs(UserDir() + "maps/season_3");
  SeasonReader r;
  r.ReadFromSave("zomtober:01111100000000000,");
  // The lowest free number is taken: 1 and 3 exist, so 2 comes first and then 4. Adding must not
  // lose the completion read above.
  EXPECT_EQ(r.AddSeason(false), "season_2");
  EXPECT_TRUE(FileSystem::IsDir(UserDir() + "maps/season_2"));
  EXPECT_EQ(r.seasons["zomtober"]->GetSaveString(), "zomtober:01111100000000000");
  EXPECT_EQ(r.AddSeason(false), "season_4");
  // With a name given, the returned text is empty even on success, so the season list tells
  // whether it was added. A name that climbs out of the maps folder leaves no folder behind.
  EXPECT_EQ(r.AddSeason(false, "mine"), "");
  EXPECT_TRUE(r.seasons.count("mine"));
  EXPECT_EQ(r.AddSeason(false, "../escape"), "");
  EXPECT_FALSE(FileSystem::Exists(UserDir() + "escape"));
  FileSystem::Remove(UserDir() + "maps/season_4");
  // Shaking keeps a season whose folder has gone; only the full reading drops it.
  r.ShakeUserSeasons();
  EXPECT_TRUE(r.seasons.count("season_4"));
  r.ReadAllSeasons();
  EXPECT_FALSE(r.seasons.count("season_4"));
  // GetSeason adds a season with an automatic name; the asked one exists only when the names agree.
  EXPECT_EQ(r.GetSeason("season_4", false)->name, "season_4");
  // Here the automatic name is season_5, which is not "other", so the answer is null though a
  // season was added.
  EXPECT_EQ(r.GetSeason("other", false), nullptr);
  EXPECT_TRUE(r.seasons.count("season_5"));
}

TEST_F(Seasons, OpenAllSeasonsMarksBuiltInsAndSavesLocally) {
  Put(AppDir() + "maps/zomtober/1.xml", "<map/>");
  MakeUser();
  OpenAllSeasons();
  EXPECT_EQ(user->seasons.seasons["zomtober"]->GetSaveString(), "zomtober:" + std::string(17, '1'));
  // Moon1999 has no episode files in this test, so the flags are set whether or not an episode
  // exists.
  EXPECT_TRUE(user->seasons.basic_seasons[3]->comlete_ep[5]);
  std::string maps = ReadRecord("profile")["maps"];
  // 27 characters are the name with its colon (9), the 17 flags and the closing comma. Reading the
  // file shows that the change was saved, not just held in memory.
  EXPECT_EQ(maps.substr(0, 27), "zomtober:" + std::string(17, '1') + ",");
}

TEST(RoundStarter, FlagsFollowTheType) {
  struct Case {
    int type;
    bool back, native, money;
  };
  // EDITOR_DEBUG is the one type that is both native and returns to the editor, and it brings no
  // money. An unknown type such as 7 sets none of the three flags.
  const Case cases[] = {{Round::NATIVE, false, true, true},       {Round::PLAYER, true, false, false},
                        {Round::EDITOR, true, false, false},      {Round::EDITOR_DEBUG, true, true, false},
                        {Round::GENERATOR, false, true, true},    {Round::PUBLIC, false, true, true},
                        {Round::ONLINE, false, true, true},       {7, false, false, false}};
  for (const Case& c : cases) {
    RoundStarter rs(c.type, nullptr, 3);
    EXPECT_EQ(rs.back_to_editor, c.back) << c.type;
    EXPECT_EQ(rs.native_round, c.native) << c.type;
    EXPECT_EQ(rs.money_pop, c.money) << c.type;
    EXPECT_EQ(rs.ep, 3);
    EXPECT_FALSE(rs.force_place_point);
  }
}
