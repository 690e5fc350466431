/*
 * Drives the main menu of the headless game with pointer clicks and checks what follows: language
 * switching, the keypad flag, the icon column, the build label and quitting. Most tests show a
 * page first and then look objects up by name, again after each click that rebuilds the page,
 * because the old objects go with it. Addresses meant for a browser end up in the fixture's list
 * instead.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "menu/pages/MainMenuIniter.h"
#include "menu/sw_parts/Flagshtok.h"
#include "menu/sw_parts/Navigator.h"
#include "platform/files/FileSystem.h"
#include "playerdata/User.h"
#include "support/PngFile.h"
#include "sys/Lan.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/RastTextField.h"

namespace {
using MainPage = MenuWorld;

// Searches the direct children of the content layer afresh on each call, because a language change
// replaces the switcher together with its page. Gives nullptr if no switcher is on screen.
Flagshtok* Flags() {
  for (auto& c : Sys::screen->swf->content->Children())
    if (auto* f = dynamic_cast<Flagshtok*>(c.get())) return f;
  return nullptr;
}
// The cast is unchecked: the object must be a RastTextField or null, and null reads as an empty
// string.
std::string Label(DisplayObject* o) { return o ? static_cast<RastTextField*>(o)->GetText() : ""; }
}  // namespace

TEST_F(MainPage, LanguageFlagRereadsThePhrasesAndRebuildsThePageOnScreen) {
  Go(2);
  EXPECT_EQ(Label(Menu().Current()->keep->GetChildAt(1).get()), "Make Pew-pew, not war.");
  ClickOn(Flags()->GetChildByName("open").get());
  // The open list: every flag of the table, stacked downward from the corner.
  ASSERT_EQ(Flags()->NumChildren(), 3);
  EXPECT_EQ(Menu().flags.size(), 3u);
  DisplayObject* en = Flags()->GetChildByName("en").get();
  DisplayObject* ru = Flags()->GetChildByName("ru").get();
  ASSERT_TRUE(en && ru);
  EXPECT_DOUBLE_EQ(Flags()->GetChildAt(1)->y, Flags()->GetChildAt(0)->y + Flags()->GetChildAt(0)->Height() + 1);
  ClickOn(ru);
  EXPECT_EQ(Sys::settings->language, "ru");
  EXPECT_EQ(run->Settings(run->User())["language"], "ru");  // saved
  EXPECT_EQ(Menu().now, 2);
  EXPECT_EQ(Label(Menu().Current()->keep->GetChildAt(1).get()), "Пиу-пиу, а не война.");
  EXPECT_EQ(Flags()->NumChildren(), 1);  // the page was built anew, with the switcher closed

  // The flag of the language in use still re-reads and rebuilds; on the info page the back target stays.
  Go(Page::INFO);
  // Holding the old page keeps its address from being reused, so the inequality below proves that
  // a new page was built.
  auto before = Menu().Current();
  Flagshtok::Make(true);
  ClickOn(Flags()->GetChildByName("open").get());
  ClickOn(Flags()->GetChildByName("ru").get());
  EXPECT_EQ(Menu().now, Page::INFO);
  EXPECT_NE(Menu().Current(), before);
  EXPECT_EQ(Menu().BackTarget(), 2);
  EXPECT_TRUE(run->Count("[Lan] RU") >= 2);
}

TEST_F(MainPage, TheExtraFlagOpensTheKeypad) {
  Go(2);
  ClickOn(Flags()->GetChildByName("open").get());
  ClickOn(Flags()->GetChildByName("qv").get());
  EXPECT_EQ(Menu().now, Page::CHEAT);
  EXPECT_EQ(Sys::settings->language, "en");
}

TEST_F(MainPage, IconColumnFollowsThePlatformAndOpensOnlyWebLinks) {
  EXPECT_EQ(MainMenuIniter::Icons("pc"), (std::vector<std::string>{"ask", "vk", "fb", "plm"}));
  EXPECT_EQ(MainMenuIniter::Icons("android"), (std::vector<std::string>{"ask", "vk", "fb", "stm"}));
  EXPECT_EQ(MainMenuIniter::Icons("ios"), (std::vector<std::string>{"ask", "vk", "fb", "stm"}));
  EXPECT_EQ(MainMenuIniter::Icons("macos"), (std::vector<std::string>{"ask", "vk", "fb"}));
  Go(2);
  // Bottom up at the right edge, one menu pixel apart.
  ButtonX* ask = Button("ask");
  ButtonX* vk = Button("vk");
  ASSERT_TRUE(ask && vk && Button("fb") && Button("plm"));
  EXPECT_EQ(Button("stm"), nullptr);
  // Sizes on the stage include the menu scale: with a scale of 3 and a screen 800 wide, ask is 48
  // wide, ends at 797 and so starts at 749.
  EXPECT_DOUBLE_EQ(ask->x + ask->Width(), Sys::screen->width - Ms());
  EXPECT_DOUBLE_EQ(ask->y + ask->Height(), Sys::screen->hight - Ms());
  EXPECT_DOUBLE_EQ(vk->y + vk->Height(), ask->y - Ms());
  EXPECT_DOUBLE_EQ(ask->Width(), 16 * Ms());

  ClickOn("plm");
  ClickOn("vk");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], Navigator::Address("plm"));
  EXPECT_TRUE(run->Has("[Navigate] Navigate to link: vk"));
  // Unknown keys open the maker's site when safe; an address that is no web address is never opened.
  EXPECT_EQ(Navigator::Address("zz"), Navigator::MakerSite());
  Navigator("file:///etc/passwd", false);
  Navigator("https://ok.example/", false);
  // Two calls, one new entry: the list held 2, the file address added nothing, and the https one
  // lands at index 2.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2], "https://ok.example/");
  ClickOn("ask");
  EXPECT_EQ(Menu().now, Page::INFO);
}

TEST_F(MainPage, BuildLabelShowsTheIdOnlyForMrvIds) {
  Game::user->profile->myid = "mrv4417";
  EXPECT_EQ(MainMenuIniter::BuildLabel(), "Marrowkin ID4417");
  Game::user->profile->myid = "611261853401";
  EXPECT_EQ(MainMenuIniter::BuildLabel(), "Marrowkin");
  // The prefix is cut once, from the front only: mrvmrv1 leaves mrv1.
  Game::user->profile->myid = "mrvmrv1";
  EXPECT_EQ(MainMenuIniter::BuildLabel(), "Marrowkin IDmrv1");
}

TEST_F(MainPage, ExitSavesAndQuits) {
  Go(2);
  ClickOn("exit");
  EXPECT_TRUE(App::Get().Quitting());
  EXPECT_TRUE(run->Has("[Game] Full game cleaning"));
}

// A flag folder of the test's own: only two-letter codes of supported languages and "qv" count.
struct OwnFlags : MenuWorld {
  // Lives as long as the fixture object, so TearDown has dropped the game before the folder goes.
  TempFolder app;
  // SetUp calls this before the game starts, so the copy and the extra flags are in place by the
  // first read, and the shipped data stays untouched.
  void Configure(HeadlessOptions& o) override {
    FileSystem::CopyTree(GW_SOURCE_DATA_DIR, app.path);
    o.folder_app = app.path;
    // Each unwanted name fails differently: de has two letters but is no supported language, eng
    // is too long, r too short. The pixel vector holds 4 * 3 = 12 values.
    for (const char* n : {"de", "eng", "r", "ru", "qv", "en"})
      WritePngFile(app.path + "gui/flags/sub/" + std::string(n) + ".png", 4, 3, std::vector<uint32_t>(12, 0xFF00FF00));
  }
};

TEST_F(OwnFlags, OnlySupportedLanguagesAndTheExtraFlagAreKept) {
  Flagshtok::LoadFlags();
  std::vector<std::string> keys;
  for (auto& [k, p] : Menu().flags) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"en", "qv", "ru"}));
}
