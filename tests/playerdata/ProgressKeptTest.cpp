// What the player's progress survives in the real game: a damaged profile file, saves a kill cut short,
// a user folder that takes no more writes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "../menu/MenuWorld.h"
#include "menu/Page.h"
#include "menu/sw_parts/pops/NoticePop.h"
#include "parts/coins/Coiner.h"
#include "playerdata/User.h"
#include "sys/Ratt.h"
#include "sys/fonts/RastTextField.h"

namespace {
std::string Read(const std::string& path) { return FileSystem::ReadBytes(path).value_or(""); }

// A process id that no process has any more.
long DeadPid() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return long(child);
}

struct Progress : MenuWorld {
  std::string Profile() { return run->User() + "profile/profile.dat"; }
  std::string Errors() { return Read(run->User() + "errorlog.txt"); }
  // Stops the game, runs `between` over its folders and starts it again up to the menu.
  void Restart(const std::function<void()>& between) {
    Sys::ResetForTests();
    run->h.Stop();
    FakeMouse::ResetForTests();
    between();
    run->Start();
    for (int i = 0; i < 60 && !Game::mainMenu; ++i) Steps();
    ASSERT_NE(Game::mainMenu, nullptr);
  }
  NoticePop* Notice() {
    for (auto& c : Swf().content->Children())
      if (auto* p = dynamic_cast<NoticePop*>(c.get())) return p;
    return nullptr;
  }
  void ToMainPage() {
    for (int i = 0; i < 600 && Menu().now != Page::MAIN_MENU; ++i) Steps();
    ASSERT_EQ(Menu().now, Page::MAIN_MENU);
  }
};

// The scrambled profile with one symbol moved to another digit's row: the one that writes the units digit
// of the code of the first coin part's last digit. The text still reads as JSON, with other coins.
std::string SwapOneSymbol(const std::string& scrambled, const std::string& plain) {
  Ratt ratt;
  size_t want = plain.find(',', plain.find("\"cnr_1\":")) - 1;
  size_t pos = 0;
  for (size_t ch = 0; ch < want && pos < scrambled.size(); ++ch) pos += size_t(ratt.road.find(scrambled[pos]) % 10) + 1;
  size_t n = ratt.road.find(scrambled[pos]) % 10;
  size_t last = pos + n;  // the units digit of the character's code
  // Digits are the codes 48 to 57: one more, but "1" (49) becomes "0" and "9" (57) becomes "8".
  int d = int(ratt.road.find(scrambled[last]) % 10);
  std::string out = scrambled;
  out[last] = ratt.rat[size_t(d == 9 ? 8 : d == 7 ? 6 : d + 1)][0];
  return out;
}
}  // namespace

TEST_F(Progress, ADamagedProfileFallsBackToItsLastGoodCopyAndSaysSo) {
  Game::coiner->Reset(12345);
  Game::user->Save(false);
  const std::string good = Read(Profile() + User::GOOD);
  ASSERT_EQ(good, Read(Profile())) << "the save read back fine and was kept";
  Ratt ratt;
  const std::string plain = ratt.DECODE(good);
  ASSERT_NE(plain.find(",\"sum\":\""), std::string::npos);
  nlohmann::json stored = nlohmann::json::parse(plain);  // still the format's JSON: the sum is one more member
  EXPECT_EQ(stored["cnr_1"].get<int>() + stored["cnr_2"].get<int>() + stored["cnr_3"].get<int>(), 12345);

  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string swapped = SwapOneSymbol(good, plain);
  ASSERT_NE(ratt.DECODE(swapped), plain);
  ASSERT_FALSE(nlohmann::json::parse(ratt.DECODE(swapped).substr(0, ratt.DECODE(swapped).rfind(",\"sum\"")) + "}",
                                     nullptr, false)
                   .is_discarded())
      << "the swap leaves a text that reads";
  const Case cases[] = {{"one symbol swapped for another", swapped}, {"cut in half", good.substr(0, good.size() / 2)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart([&] {
      FileSystem::Remove(run->User() + "errorlog.txt");
      FileSystem::Remove(Profile() + ".bad");
      ASSERT_TRUE(FileSystem::WriteAtomic(Profile(), c.bytes));
    });
    EXPECT_EQ(Game::coiner->Get(), 12345);
    EXPECT_NE(Errors().find("Error in G.User. Cant read user setting from file profile"), std::string::npos);
    EXPECT_NE(Errors().find("User setting profile read from its last good copy profile.dat.good"), std::string::npos);
    EXPECT_EQ(Read(Profile() + ".bad"), c.bytes) << "the damaged bytes are kept";
    EXPECT_EQ(Read(Profile()), Read(Profile() + User::GOOD)) << "the start-up save wrote the profile anew";
  }
}

TEST_F(Progress, TemporaryFilesOfAnEarlierRunGoAtStart) {
  const long dead = DeadPid();
  const std::string stale[] = {"profile/profile.dat.tmp" + std::to_string(dead) + "_3",
                               "settings.dat.tmp" + std::to_string(dead) + "_0",
                               "maps/mine/1.xml.tmp" + std::to_string(dead) + "_12"};
  // Another instance still writing, and files that only look alike.
  const std::string kept[] = {"profile/pad.dat.tmp" + std::to_string(long(getppid())) + "_1", "notes.tmp",
                              "profile/editor.dat.tmp_1", "maps/mine/2.xml"};
  Restart([&] {
    for (const auto& f : stale) ASSERT_TRUE(FileSystem::WriteAtomic(run->User() + f, "{\"half\":"));
    for (const auto& f : kept) ASSERT_TRUE(FileSystem::WriteAtomic(run->User() + f, "x"));
  });
  for (const auto& f : stale) EXPECT_FALSE(FileSystem::Exists(run->User() + f)) << f;
  for (const auto& f : kept) EXPECT_TRUE(FileSystem::Exists(run->User() + f)) << f;
  EXPECT_EQ(run->Count("[Disk] Removed 3 temporary files of an earlier run"), 1);
}

namespace {
// Every write fails, as in a full (or read-only) user folder.
struct FullFolder : Progress {
  void Configure(HeadlessOptions&) override { FileSystem::fail_writes_for_tests = true; }
};
}  // namespace

TEST_F(FullFolder, ThePlayerIsToldOnceARunThatProgressCannotBeSaved) {
  ToMainPage();
  NoticePop* pop = Notice();
  ASSERT_NE(pop, nullptr);
  auto* line = dynamic_cast<RastTextField*>(Find(pop, "notice_save_failed"));
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->GetText().find("cannot be saved"), std::string::npos);
  Steps();
  Point2 corner = pop->keep->LocalToGlobal({1, 1});
  EXPECT_EQ(run->h.ReadPixel(int(corner.x), int(corner.y)), 0xFF000000u | NoticePop::BOX);
  ClickOn(Find(pop, "close"));
  EXPECT_EQ(Notice(), nullptr);
  // Saves go on failing: the player has been told.
  Game::user->Save(false);
  Go(Page::SETTINGS);
  Go(Page::MAIN_MENU);
  EXPECT_EQ(Notice(), nullptr);
}
