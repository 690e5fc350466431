/*
 * Checks the record files through a whole user life: loading, repair, saving, and what happens
 * when a file is damaged, unreadable or cannot be written. Constructing a User reads the records
 * and, as no service address is set here, ends the start-up exchange at once and saves. So files
 * put in place before MakeUser are the input, and files read after it already show the repaired
 * result. The switches in FileSystem that make reads or writes fail are global and must be put
 * back within the test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <nlohmann/json.hpp>

#include "RecordsWorld.h"
#include "amap/MapServices.h"

using nlohmann::json;
using UserFiles = RecordsWorld;

TEST_F(UserFiles, FreshFolderGivesRepairedDefaultsAndWritesAllRecords) {
  MakeUser();
  EXPECT_EQ(user->profile->myid.size(), 12u);
  EXPECT_EQ(user->profile->appruns, 0);
  EXPECT_EQ(user->keyboard.up, 87u);
  EXPECT_EQ(user->settings.light_quality, 2);
  EXPECT_TRUE(user->SYNC);  // no service address: the exchange ends at once
  EXPECT_FALSE(FileSystem::Exists(UserDir() + "errorlog.txt"));
  for (const char* name : {"editor", "settings", "keyboard", "pad", "profile"})
    EXPECT_TRUE(FileSystem::IsFile(User::RecordPath(name))) << name;
  // The id made during the repair must reach the file, or the next start would make another one.
  EXPECT_EQ(ReadRecord("profile")["myid"], user->profile->myid);
  EXPECT_EQ(ReadRecord("keyboard")["e"], 13);
  // The order of loading as the log shows it.
  EXPECT_TRUE(Logged("[Game.User] Loading User profile"));
  EXPECT_TRUE(Logged("[Game.PlayerData.SeasonReader] Reading all seasons and episodes"));
}

TEST_F(UserFiles, StoredRecordsLoadOldMembersAreIgnored) {
  // Version 913 is not newer than the known format, so "old_thing" is dropped at the start-up save
  // instead of being carried along.
  PutRecord("profile", R"({"myid":"mrv5","appruns":7,"data_version":913,"cnr_1":600,"old_thing":"x","skills":"01"})");
  // Values of the wrong type are converted: the text "40" becomes 40, 12.7 is cut to 12 and 1
  // turns into true.
  PutRecord("settings", R"({"sound":"40","music":12.7,"auto_fire":1,"generator":"jungle"})");
  PutRecord("editor", R"({"u_ser":"season_1.2","light":0})");
  MakeUser();
  EXPECT_EQ(user->profile->myid, "mrv5");
  EXPECT_EQ(user->profile->appruns, 7);
  EXPECT_EQ(coiner->Get(), 600);
  EXPECT_TRUE(skills->skill_list[1].owned);
  EXPECT_EQ(user->settings.sound, 40);
  EXPECT_EQ(user->settings.music, 12);
  EXPECT_TRUE(user->settings.auto_fire);
  EXPECT_EQ(user->editor.u_ser, "season_1.2");
  EXPECT_FALSE(ReadRecord("profile").contains("old_thing"));
}

TEST_F(UserFiles, BrokenProfileIsLoggedKeepsDefaultsAndStillGetsAnId) {
  // PutRecord scrambles these properly, so it is the JSON inside that fails. "[1,2,3]" and the
  // quoted text parse, but they are no objects and are refused as well.
  for (const char* text : {"{not json", "[1,2,3]", "\"text\"", "{\"myid\":"}) {
    log.clear();
    PutRecord("profile", text);
    MakeUser();
    EXPECT_EQ(user->profile->myid.size(), 12u) << text;
    EXPECT_EQ(user->profile->appruns, 0);
    EXPECT_TRUE(user->profile->NeedsFirstRun());
    std::string errors = Read(UserDir() + "errorlog.txt");
    EXPECT_NE(errors.find("Error in G.User. Cant read user setting from file profile"), std::string::npos) << text;
    // Removed so that the next row has to produce its own error entry.
    FileSystem::Remove(UserDir() + "errorlog.txt");
    // The old user has to be gone before MakeUser builds the next one.
    user.reset();
  }
}

namespace {
const char* kProgress = R"({"myid":"mrv77","data_version":913,"appruns":42,"mapplayed":42,"cnr_1":12345})";
// Moves on by one character after a hit, so overlapping hits count too.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

TEST_F(UserFiles, UnreadableRecordsPlayOnDefaultsAndAreNeverWrittenOver) {
  PutRecord("profile", kProgress);
  PutRecord("keyboard", R"({"up":38,"down":40,"left":37,"right":39})");
  // One record is made unreadable at a time, and the other must still load: in the profile round
  // the stored key 38 stays, in the keyboard round the five-character id "mrv77" does.
  for (const char* name : {"profile", "keyboard"}) {
    std::string path = User::RecordPath(name);
    std::string before = Read(path);
    ::chmod(path.c_str(), 0);
    FileSystem::refuse_reads_for_tests = path;  // root reads a file without permissions all the same
    MakeUser();
    EXPECT_EQ(user->RecordFileState(name), User::FileState::UNREADABLE) << name;
    EXPECT_EQ(user->keyboard.up, std::string(name) == "keyboard" ? 87u : 38u) << name;  // repaired defaults
    EXPECT_EQ(user->profile->myid.size(), std::string(name) == "profile" ? 12u : 5u) << name;
    // An unreadable file may still hold good progress, so even an explicit save must leave it
    // alone.
    user->Save(false);
    user.reset();
    // Lifted before the comparison, because Read goes through the same FileSystem call.
    FileSystem::refuse_reads_for_tests.clear();
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(Read(path), before) << name;
    // Nothing is known to be damaged, so no copy is set aside either.
    EXPECT_FALSE(FileSystem::Exists(path + ".bad")) << name;
    EXPECT_NE(Read(UserDir() + "errorlog.txt").find("Cant read user setting from file " + std::string(name)),
              std::string::npos);
  }
  // Readable again, the progress is all there.
  MakeUser();
  EXPECT_EQ(user->profile->myid, "mrv77");
  EXPECT_EQ(user->profile->appruns, 42);
  EXPECT_EQ(coiner->Get(), 12345);
  EXPECT_EQ(user->keyboard.up, 38u);
}

TEST_F(UserFiles, DamagedRecordsAreKeptOnceAsBadAndRepairedFromDefaults) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string noise;
  // 7919 is odd, so its multiples run through all 256 byte values before repeating; 300 bytes
  // therefore include zeros, control characters and invalid UTF-8.
  for (int i = 0; i < 300; ++i) noise += char((i * 7919) & 255);
  // The third row is well-formed JSON that is 8 bytes over the size limit. The cut rows hold
  // readable values before the damage, up 38 and light quality 8, which must not slip into the
  // repaired record.
  const Case cases[] = {
      {"keyboard", R"({"up":38,"down":40,"le)"},
      {"keyboard", noise},
      {"keyboard", "{\"up\":1" + std::string(User::MAX_RECORD_BYTES, ' ') + "}"},
      {"settings", R"({"light_quality":8,"sound":)"},
      {"profile", ratt->CODE(std::string(kProgress).substr(0, 40))},
  };
  for (const Case& c : cases) {
    std::string path = User::RecordPath(c.name);
    Put(path, c.bytes);
    FileSystem::Remove(UserDir() + "errorlog.txt");
    MakeUser();  // the start-up exchange ends at once and saves
    // The three keyboard rows share one .bad file, so a later damaged file replaces the copy of an
    // earlier one.
    EXPECT_EQ(Read(path + ".bad"), c.bytes) << c.name;
    // The repair ran over the defaults: keys bound, a light quality, an id.
    EXPECT_EQ(user->keyboard.up, 87u);
    EXPECT_EQ(user->keyboard.e, 13u);
    EXPECT_EQ(user->settings.light_quality, 2);
    EXPECT_EQ(user->profile->myid.size(), 12u);
    EXPECT_EQ(ReadRecord("keyboard")["fire"], 17);
    EXPECT_EQ(ReadRecord("settings")["light_quality"], 2);
    // A second save must neither log the damage again nor replace the kept copy with the repaired
    // file.
    user->Save(false);
    std::string errors = Read(UserDir() + "errorlog.txt");
    // Two: the first entry of a new log stands in its header too.
    EXPECT_EQ(Count(errors, "Cant read user setting from file " + std::string(c.name)), 2u) << c.name;
    EXPECT_EQ(Count(errors, "Damaged user setting kept as " + std::string(c.name) + ".dat.bad"), 1u) << errors;
    user.reset();
    EXPECT_EQ(Read(path + ".bad"), c.bytes) << "a sound file leaves the copy alone";
    MakeUser();
    // The log is not removed before this start, so a count of 1 means that the sound file added no
    // entry.
    EXPECT_EQ(Count(Read(UserDir() + "errorlog.txt"), "kept as"), 1u);
    user.reset();
  }
}

TEST_F(UserFiles, CoinPartsChangeAtEverySaveWhileTheTotalStays) {
  MakeUser();
  coiner->Reset(100000);
  // Holds distinct splits only. Two saves may happen to split alike, so the test asks for more
  // than one split among six saves rather than six different ones.
  std::set<std::vector<int>> splits;
  for (int i = 0; i < 6; ++i) {
    user->Save(false);
    json p = ReadRecord("profile");
    int a = p["cnr_1"], b = p["cnr_2"], c = p["cnr_3"];
    EXPECT_EQ(a + b + c, 100000);
    splits.insert({a, b, c});
  }
  EXPECT_GT(splits.size(), 1u);
}

TEST_F(UserFiles, FailedWriteIsLoggedAndOtherRecordsStillWritten) {
  MakeUser();
  user->keyboard.up = 38;
  FileSystem::fail_writes_for_tests = true;
  user->Save(false);
  // Switched back before the checks, since the later save has to succeed.
  FileSystem::fail_writes_for_tests = false;
  // 87 is the default written by the start-up save. The changed key stays in memory and reaches
  // the file with the next save that works.
  EXPECT_EQ(ReadRecord("keyboard")["up"], 87);  // old file intact
  EXPECT_TRUE(Logged("ErrorCatcher"));
  user->Save(false);
  EXPECT_EQ(ReadRecord("keyboard")["up"], 38);
}

TEST_F(UserFiles, OtherPartsReachTheRecordsThroughTheirHooks) {
  PutRecord("profile", R"({"myid":"mrv8","data_version":913,"appruns":5})");
  PutRecord("settings", R"({"gui_scale":3,"e_pl_x":0.25})");
  MakeUser();
  // Screen scales and touch-pad defaults read and write the settings record itself.
  ASSERT_EQ(ScreenGame::PlayerSetting("gui_scale"), &user->settings.gui_scale);
  // 0.25 and 0.5 have exact binary forms, so plain equality is enough here.
  EXPECT_EQ(*ScreenGame::PlayerSetting("e_pl_x"), 0.25);
  *ScreenGame::PlayerSetting("fire_pl_y") = 0.5;
  // The hook hands out a pointer to the user's own field, so writing through it needs no further
  // call to take effect.
  EXPECT_EQ(user->settings.fire_pl_y, 0.5);
  EXPECT_EQ(MapServices::services.PlayerId(), "mrv8");
  // Dropped, the user is reached by nobody.
  user.reset();
  // Without a user the setting still has somewhere to point, so callers get a usable pointer,
  // while the player id falls back to an empty text.
  EXPECT_NE(ScreenGame::PlayerSetting("gui_scale"), nullptr);
  EXPECT_EQ(MapServices::services.PlayerId(), "");
}
