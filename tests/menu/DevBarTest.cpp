// The developer bar of the main page: its column, every button reaching its tool through a real pointer
// click, the cars micro-game it alone starts, and no bar outside developer mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "../sys/dev/DevWorld.h"
#include "menu/SmallMenu.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/DevBar.h"
#include "menu/sw_parts/PixelFrameAndDo.h"
#include "microgames/simple/MgCarsOne.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Garderob.h"
#include "playerdata/User.h"
#include "support/StandInService.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/Executer.h"
#include "sys/HardInput.h"
#include "sys/SysServices.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct DevBarWorld : DevWorld {
  DevBar* Bar() { return dynamic_cast<DevBar*>(Find("DevBar")); }
  ButtonX* Button(const std::string& name) { return Bar() ? dynamic_cast<ButtonX*>(Find(Bar(), name)) : nullptr; }
  void Press(const std::string& name) {
    ASSERT_NE(Button(name), nullptr) << name;
    ClickOn(Button(name));
  }
  bool Shot(const std::string& file) const { return FileSystem::IsFile(User() + "screenshots/" + file); }
};
using TheDevBar = DevBarWorld;

struct SmallScreen : DevBarWorld {
  SmallScreen() {
    screen_w = 1024;
    screen_h = 600;
  }
};
}  // namespace

TEST_F(TheDevBar, StandsDownTheLeftEdgeAsTallAsTheScreenWithEveryCommandInOrder) {
  DevBar* bar = Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Parent(), Sys::screen->swf->content.get());
  EXPECT_EQ(bar->x, 0);
  EXPECT_EQ(bar->y, 0);
  ASSERT_EQ(bar->NumChildren(), 23);
  const std::vector<std::string> order = {
      "editor",    "------",     "update_build", "no_dev_run",   "reset",         "all_skins",     "now_skins",
      "all_guns",  "make_backgrounds", "wiki_guns", "headers",   "coiner",        "•0",            "•100",
      "•99999",    "font_maker", "strings_maker", "string_reader", "mg_cars",     "--NET--",       "n.test",
      "n.cleantrack", "n.cleanuser"};
  for (int i = 0; i < bar->NumChildren(); ++i) {
    auto* b = dynamic_cast<ButtonX*>(bar->GetChildAt(i).get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, order[size_t(i)]);
    EXPECT_EQ(b->w, 64);
    EXPECT_EQ(b->h, 16);
    EXPECT_EQ(b->y, i * 17.0);
  }
  EXPECT_DOUBLE_EQ(bar->Height(), Sys::screen->hight);
  EXPECT_DOUBLE_EQ(bar->Width(), 64 * bar->scale_x);  // every face stays inside its button
  EXPECT_EQ(bar->scale_x, bar->scale_y);
  // Faces go through the phrases: "editor" reads "Map editor"; the others read as written.
  auto face = [](const std::string& text) {
    return BitmapDataFromDo(*RastTextField::Make(text, 0, 0, RastFontStyle("", 0))).picture->pixels;
  };
  EXPECT_EQ(Button("editor")->face_picture->pixels, face("Map editor"));
  EXPECT_EQ(Button("reset")->face_picture->pixels, face("Reset"));
  EXPECT_EQ(Button("coiner")->face_picture->pixels, face("coiner"));
  // A face too wide for its button is shown smaller, with all its pixels, at a screen pixel for each.
  ButtonX* wide = Button("make_backgrounds");
  EXPECT_EQ(wide->face_picture->pixels, face("make_backgrounds"));
  EXPECT_LE(wide->up_state->Width(), 64);
  EXPECT_LE(Button("n.cleanuser")->up_state->Width(), 64);
  auto* framed = dynamic_cast<PixelFrameAndDo*>(wide->up_state.get());
  ASSERT_NE(framed, nullptr);
  EXPECT_DOUBLE_EQ(framed->face->scale_x * bar->scale_x, 1);
}

TEST_F(SmallScreen, TheColumnKeepsItsProportionsOnAnyScreen) {
  ASSERT_NE(Bar(), nullptr);
  EXPECT_DOUBLE_EQ(Bar()->Height(), Sys::screen->hight);
  EXPECT_DOUBLE_EQ(Bar()->Width(), 64 * Sys::screen->hight / (23 * 17.0 - 1));
}

TEST_F(TheDevBar, EveryToolButtonReachesItsTool) {
  Game::garderob->heads.resize(2);  // a small wardrobe keeps the sheet of every combination quick
  Press("update_build");
  EXPECT_EQ(Read(dev + "_sys/build.txt"), "123");
  Press("all_skins");
  EXPECT_TRUE(Shot("all_skins.png"));
  Press("now_skins");
  EXPECT_TRUE(Shot("now_skins.png"));
  Press("all_guns");
  EXPECT_TRUE(Shot("all_guns.png"));
  Press("make_backgrounds");
  EXPECT_TRUE(FileSystem::IsFile(dev + "resources/textures/backgrounds/preview/dusk.png"));
  Press("wiki_guns");
  EXPECT_TRUE(FileSystem::IsFile(dev + "_sys/wikiexport/guns/index.html"));
  Press("headers");
  EXPECT_EQ(run->Count("[MH] Header: Kadrom"), 1);
  Press("coiner");
  EXPECT_TRUE(Logged("[CoinerShowBills] COINER COST CENTER"));
  Press("strings_maker");
  EXPECT_TRUE(FileSystem::IsFile(User() + "strings.xml"));

  // The wallet: nothing is saved by the bar.
  Press("•0");
  EXPECT_EQ(Game::coiner->Get(), 0);
  Press("•99999");
  EXPECT_EQ(Game::coiner->Get(), 99999);
  Press("•100");
  EXPECT_GE(Game::coiner->Get(), 99999 + 50);
  EXPECT_LE(Game::coiner->Get(), 99999 + 99);

  // The separators do nothing.
  const size_t lines = run->log.size();
  Press("------");
  Press("--NET--");
  EXPECT_EQ(run->log.size(), lines);
  EXPECT_EQ(Menu()->now, 2);

  Press("font_maker");
  EXPECT_TRUE(Logged("[FontLauncher] Converting all mc to bitmaps"));
  Steps(1);
  EXPECT_TRUE(Logged("[LoremIpsumer] Font test driver"));
  EXPECT_TRUE(Shot("grubwick_3.png"));

  Press("string_reader");
  ASSERT_NE(Find("path"), nullptr);  // the open dialog over the page
  ClickOn(Find("cancel"));
  EXPECT_EQ(Find("path"), nullptr);
  EXPECT_NE(Bar(), nullptr);  // the tools leave the main page standing
}

TEST_F(TheDevBar, NetButtonsSendTheirCommandWithoutTheKeyOverPlainHttp) {
  StandInService service;
  Game::user->settings.web_address = service.Url();
  Put(dev + "_sys/devkey.txt", "SECRET-KEY-123");
  for (const char* b : {"n.test", "n.cleantrack", "n.cleanuser"}) Press(b);
  for (int i = 0; i < 400 && service.PostsOf("kahu").size() < 3; ++i) Steps(1);
  auto posts = service.PostsOf("kahu");
  ASSERT_EQ(posts.size(), 3u);
  std::vector<std::string> commands;
  for (auto& p : posts) {
    commands.push_back(p.at("master_cmd"));
    EXPECT_EQ(p.at("dkey"), "");
  }
  std::sort(commands.begin(), commands.end());
  EXPECT_EQ(commands, (std::vector<std::string>{"cleantrack", "cleanuser", "test"}));
  for (const std::string& l : run->log) ASSERT_EQ(l.find("SECRET-KEY-123"), std::string::npos) << l;
}

TEST_F(TheDevBar, EditorResetAndLeavingDeveloperMode) {
  std::vector<bool> editors;
  SysServices::services.make_editor = [&](bool debug) { editors.push_back(debug); };
  Press("editor");
  for (int i = 0; i < 60 && editors.empty(); ++i) Steps(1);
  EXPECT_EQ(editors, (std::vector<bool>{true}));  // the developer's editor

  Executer().RunMainMenu(2);
  for (int i = 0; i < 60 && !Bar(); ++i) Steps(1);
  Press("•0");
  SmallMenu* before = Menu();
  Press("reset");  // the first-run reset, then page 4, which is the main page at once for a developer
  EXPECT_EQ(Game::coiner->Get(), 500);
  for (int i = 0; i < 60 && (Menu() == before || !Bar()); ++i) Steps(1);
  ASSERT_NE(Game::mainMenu, nullptr);
  EXPECT_EQ(Menu()->now, 2);
  ASSERT_NE(Bar(), nullptr);

  Press("no_dev_run");
  EXPECT_FALSE(Sys::DEBUG);
  EXPECT_EQ(Menu()->now, 2);
  EXPECT_EQ(Bar(), nullptr);
  Menu()->GoToPage(2);
  EXPECT_EQ(Bar(), nullptr);
}

TEST_F(TheDevBar, TheCarsGameStartsFromTheBarAndIsWonAndLeft) {
  Press("mg_cars");
  auto cars = std::dynamic_pointer_cast<MgCarsOne>(Game::microgame);
  ASSERT_TRUE(cars);
  EXPECT_EQ(Bar(), nullptr);  // the game took the flat layer
  EXPECT_EQ(cars->mode, MgCarsOne::MODE_ROAD);
  Steps(5);
  cars->time = cars->total_race - 1;
  Steps(1);
  EXPECT_EQ(cars->mode, MgCarsOne::MODE_WIN);
  Sys::hardInput->BackFunction();  // leaving: the main page again, with the bar
  for (int i = 0; i < 60 && !Bar(); ++i) Steps(1);
  EXPECT_EQ(Game::microgame, nullptr);
  ASSERT_NE(Game::mainMenu, nullptr);
  EXPECT_EQ(Menu()->now, 2);
  EXPECT_NE(Bar(), nullptr);
}

struct NoDevBar : DevBarWorld {
  NoDevBar() { developer = false; }
};

TEST_F(NoDevBar, TheMainPageHasNoBarOutsideDeveloperMode) {
  for (int i = 0; i < 200 && Game::mainMenu->now != 2; ++i) Steps(1);  // past the start notice and the logo
  ASSERT_EQ(Menu()->now, 2);
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(Find("mg_cars"), nullptr);
}
