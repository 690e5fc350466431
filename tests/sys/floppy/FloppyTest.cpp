/*
 * Saves and loads map files through Floppy inside a temporary folder and checks which file a call
 * picks, what it logs and when it refuses. The same season and episode can exist as an application
 * file and as a developer copy, so a test plants different text in each to see which one was read.
 * The fixture points global Sys and Device state at that folder before each of its tests and
 * resets Sys afterwards.
 */
#include <gtest/gtest.h>

#include "Game.h"
#include "amap/Map.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RecordsWorld.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

namespace {
struct FloppyFixture : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  std::unique_ptr<Floppy> store;
  void SetUp() override {
    Sys::ResetForTests();
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Sys::disk.Make();
    Sys::disk->folder_dev = tmp.path + "dev/";
    // The sink holds a pointer to this fixture, so it must not be called after the fixture is
    // gone.
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    store = std::make_unique<Floppy>();
  }
  void TearDown() override {
    store.reset();
    // One test switches the platform to android; without this line the tests after it could
    // inherit that.
    Sys::PLATFORM = "pc";
    Sys::ResetForTests();
  }
  std::string User() const { return Sys::disk->folder_user; }
  void Put(const std::string& full, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomic(full, text)); }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST_F(FloppyFixture, RegistersAndClampsEpisodes) {
  EXPECT_EQ(Game::disk, store.get());
  Put(tmp.path + "app/maps/zomtober/1.xml", "<map>one</map>");
  Put(User() + "maps/mine/16.xml", "<map>sixteen</map>");
  // Episodes 0 and 17 fall outside 1 to 16 and open episode 1 instead.
  EXPECT_EQ(store->OpenMap("zomtober", 0, true), "<map>one</map>");
  EXPECT_EQ(store->OpenMap("zomtober", 17, true), "<map>one</map>");
  EXPECT_TRUE(Logged("[Game.Floppy] Loading NATIVE \"zomtober\" > 1"));
  EXPECT_EQ(store->OpenMap("mine", 16, false), "<map>sixteen</map>");
  EXPECT_TRUE(Logged("[Game.Floppy] Loading USER \"mine\" > 16"));
  EXPECT_EQ(store->OpenMap("mine", -1, false), "");
  // The logged path shows that -1 was looked up as it stands and not turned into 1.
  EXPECT_TRUE(Logged("maps/mine/-1.xml"));
  EXPECT_EQ(store->OpenMap("zomtober", 1, false), "");  // not in the user folder
  store.reset();
  EXPECT_EQ(Game::disk, nullptr);
}

TEST_F(FloppyFixture, DeveloperCopyOnlyInDeveloperModeOnPc) {
  Put(tmp.path + "app/maps/zomtober/2.xml", "app");
  Put(tmp.path + "dev/resources/maps/zomtober/2.xml", "dev");
  // With the last argument true, the developer copy is read only when developer mode is on and the
  // platform is pc; otherwise the application file is.
  EXPECT_EQ(store->OpenMap("zomtober", 2, true, true), "app");  // developer mode off
  Sys::DEBUG = true;
  EXPECT_EQ(store->OpenMap("zomtober", 2, true, true), "dev");
  Sys::PLATFORM = "android";
  EXPECT_EQ(store->OpenMap("zomtober", 2, true, true), "app");
  Map m;
  ASSERT_TRUE(store->SaveMap(m, true, "zomtober", 2));  // still saves into the developer folder
  EXPECT_EQ(Sys::disk->OpenStringFile(tmp.path + "dev/resources/maps/zomtober/2.xml"), m.GetMap());
  EXPECT_TRUE(Logged("[Game.Floppy] Saving DEV \"zomtober\" > 2"));
  EXPECT_EQ(Sys::disk->OpenStringFile(tmp.path + "app/maps/zomtober/2.xml"), "app");
}

TEST_F(FloppyFixture, SaveWritesTheUserFileAndReadsBack) {
  Map m;
  m.SwitchRoom("hall");
  m.version = 4;
  ASSERT_TRUE(store->SaveMap(m, false, "my season", 3));
  EXPECT_TRUE(Logged("[Game.Floppy] Saving USER \"my season\" > 3"));
  std::string text = store->OpenMap("my season", 3, false);
  // GetMap is taken after the save because saving can put the player's id into the map.
  EXPECT_EQ(text, m.GetMap());
  Map back;
  ASSERT_TRUE(back.ReadMap(text));
  EXPECT_EQ(back.version, 4);
  EXPECT_EQ(back.rooms.count("hall"), 1u);
}

TEST_F(FloppyFixture, SeasonFoldersKeepTheirNamesOnlyLookupsIgnoreCase) {
  Put(User() + "maps/My Season/1.xml", "<map/>");
  EXPECT_EQ(store->OpenMap("my season", 1, false), "<map/>");
  Map m;
  m.version = 9;
  // The save finds the folder My Season whatever the case, so no second folder appears.
  ASSERT_TRUE(store->SaveMap(m, false, "MY SEASON", 2));
  EXPECT_TRUE(FileSystem::IsFile(User() + "maps/My Season/2.xml"));
  EXPECT_EQ(FileSystem::List(User() + "maps"), (std::vector<std::string>{"My Season"}));
  // A season that does not exist yet is created under the name given, case and all.
  ASSERT_TRUE(store->SaveMap(m, false, "NewOne", 1));
  EXPECT_TRUE(FileSystem::IsFile(User() + "maps/NewOne/1.xml"));
}

TEST_F(FloppyFixture, SeasonNamesThatAreNotPlainAreRefused) {
  Put(tmp.path + "docs/secret.xml", "secret");
  for (const char* bad : {"../..", "a/b", "..\\x", "", ".."}) {
    EXPECT_EQ(store->OpenMap(bad, 1, false), "") << bad;
    Map m;
    EXPECT_FALSE(store->SaveMap(m, false, bad, 1)) << bad;
  }
  EXPECT_EQ(FileSystem::List(tmp.path + "docs"), (std::vector<std::string>{"morvane", "secret.xml"}));
  EXPECT_TRUE(Logged("[ErrorCatcher]"));
}

TEST_F(FloppyFixture, UnreadableFileIsNotOverwrittenByTheEmptyMap) {
  const std::string path = User() + "maps/s/1.xml";
  Put(path, "<map><room><settings><name>broken");
  Map m;
  EXPECT_FALSE(m.ReadMap(store->OpenMap("s", 1, false)));
  // The save is refused because the map is empty after the failed read and a file already stands
  // there, whose text would be lost.
  EXPECT_FALSE(store->SaveMap(m, false, "s", 1));
  EXPECT_EQ(Sys::disk->OpenStringFile(path), "<map><room><settings><name>broken");
  // Once the map maker has put something in, the save goes through.
  m.SwitchRoom("new");
  EXPECT_TRUE(store->SaveMap(m, false, "s", 1));
  Map back;
  EXPECT_TRUE(back.ReadMap(Sys::disk->OpenStringFile(path)));
  EXPECT_EQ(back.rooms.count("new"), 1u);
  // A new episode (no file yet) saves even when empty.
  Map fresh;
  // A failed read alone does not block the save; with no file at episode 2 nothing can be lost.
  fresh.ReadMap("<bad");
  EXPECT_TRUE(store->SaveMap(fresh, false, "s", 2));
}

TEST_F(FloppyFixture, FailedWriteKeepsTheOldFile) {
  Map m;
  ASSERT_TRUE(store->SaveMap(m, false, "s", 1));
  std::string before = Sys::disk->OpenStringFile(User() + "maps/s/1.xml");
  // The new room makes the text differ, so an overwrite would show in the comparison below.
  m.SwitchRoom("more");
  FileSystem::fail_writes_for_tests = true;
  // EXPECT and not ASSERT, so that the test goes on and switches the shared write failure off
  // again.
  EXPECT_FALSE(store->SaveMap(m, false, "s", 1));
  FileSystem::fail_writes_for_tests = false;
  EXPECT_EQ(Sys::disk->OpenStringFile(User() + "maps/s/1.xml"), before);
}

// The map maker's save carries the id of the player who wrote it.
TEST_F(RecordsWorld, SavedMapCarriesThePlayersId) {
  MakeUser();
  user->profile->myid = "mrv-7";
  Floppy store;
  Map m;
  m.uid = "someone else";
  ASSERT_TRUE(store.SaveMap(m, false, "mine", 1));
  EXPECT_NE(store.OpenMap("mine", 1, false).find("<uid>mrv-7</uid>"), std::string::npos);
  // SaveMap changes the caller's map too, so the earlier id is gone from memory as well as from
  // the saved text.
  EXPECT_EQ(m.uid, "mrv-7");
}
