#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"
#include "game_core/gui/swf_pops/CallweaponShop.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "parts/weapons/WeArePons.h"
#include "parts/coins/Coiner.h"
#include "menu/sw_parts/WeaponShop.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "game_core/gui/GuiRound.h"

namespace {
// Tag cells from 3 to 40 across and 2 to 12 down: walls at both corners and along row 12, a ladder at
// 10, 5, a door area whose centre is cell 20, 8 and a unit with a door script at cell 30, 10.
std::string Rooms() {
  MapText m;
  auto& main = m.Room("main");
  main.Tile(4, 3, 2, "wls.steel");
  for (int x = 3; x <= 40; ++x) main.Tile(4, x, 12, "wls.steel");
  main.Tile(2, 10, 5, "ldr.wlwdn");
  main.Trigger("on_action=map goto cave 0 0", 312, 120, 32, 32);
  main.Unit("zombie", 488, 168, "map goto cave 0 0");
  auto& big = m.Room("big");
  big.Tile(4, 0, 0, "wls.steel").Tile(4, 100000, 3, "wls.steel");
  m.Room("empty");
  return m.Text();
}

class ScriptPops : public ::testing::Test {
 protected:
  RoundRun r{RoundRun::Options{true}};
  void SetUp() override {
    r.Start(Rooms());
    Game::user->settings.cold_keyboard = false;
    r.Run(2);
  }
  std::shared_ptr<PicturePop> Shown() { return gui_test::PopUp<PicturePop>(); }
};
}  // namespace

TEST_F(ScriptPops, TheMiniMapHasOnePixelACellInsideABorderOfTwo) {
  UnitPtr marked = std::make_shared<Unit>("zombie", 7 * 16 + 3, 4 * 16 + 9, 0, 1, false);
  CallMapPopUpBuilder mini(marked.get());
  ASSERT_NE(mini.map, nullptr);
  const Picture& p = *mini.map;
  EXPECT_EQ(p.width, 42);
  EXPECT_EQ(p.height, 15);
  auto at = [&](int x, int y) { return p.GetPixel32(x, y) & 0xFFFFFF; };
  EXPECT_EQ(at(2, 2), CallMapPopUpBuilder::WALL);  // cell 3, 2
  EXPECT_EQ(at(39, 12), CallMapPopUpBuilder::WALL);  // cell 40, 12
  EXPECT_EQ(at(9, 5), CallMapPopUpBuilder::LADDER);  // cell 10, 5
  EXPECT_EQ(at(19, 8), CallMapPopUpBuilder::DOOR);   // the area's centre, cell 20, 8
  EXPECT_EQ(at(29, 10), CallMapPopUpBuilder::BACKGROUND);  // a unit with the same script is no door
  EXPECT_EQ(at(6, 4), CallMapPopUpBuilder::MARK);    // the object's cell, 7, 4
  EXPECT_EQ(at(0, 0), CallMapPopUpBuilder::BACKGROUND);
  EXPECT_EQ(p.GetPixel32(1, 1) >> 24, 0xFFu);  // opaque
  // Shown over the paused round, as wide as the GUI allows: too wide for 0.9 of the GUI height.
  EXPECT_EQ(r.L().condition, 1);
  auto pop = Shown();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->picture->picture, mini.map);
  const double ms = Game::screen->menu_scale;
  EXPECT_NEAR(pop->picture->scale_x * 42 * ms, 0.9 * Sys::screen->width, 1e-9);
  EXPECT_LT(pop->picture->scale_y * 15 * ms, 0.9 * Sys::screen->hight);
  EXPECT_FALSE(pop->picture->smoothing);
  // The back keys close it and the picture goes with it.
  r.L().BackButton();
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_EQ(pop->picture->picture, nullptr);
}

TEST_F(ScriptPops, AHugeRoomGivesAMapOfBoundedSizeAndAnEmptyOneNone) {
  r.Round().SwitchRoom("big", 0, 0);
  CallMapPopUpBuilder mini(nullptr);
  ASSERT_NE(mini.map, nullptr);
  EXPECT_LE(mini.map->width, CallMapPopUpBuilder::MOST);
  EXPECT_LE(mini.map->height, CallMapPopUpBuilder::MOST);
  EXPECT_GT(mini.cells_per_pixel, 1);
  EXPECT_EQ(mini.map->GetPixel32(2, 2) & 0xFFFFFF, CallMapPopUpBuilder::WALL);
  EXPECT_EQ(mini.map->GetPixel32(mini.map->width - 3, 2 + 3 / mini.cells_per_pixel) & 0xFFFFFF,
            CallMapPopUpBuilder::WALL);
  r.L().BackButton();
  r.Round().SwitchRoom("empty", 0, 0);
  CallMapPopUpBuilder none(nullptr);
  EXPECT_EQ(none.map, nullptr);
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ScriptPops, TheShopOpensOnlyForAHeroAndABuyEquipsTheGunAndResumes) {
  // Nobody controlled (or a vehicle): no shop, no pause.
  PlayerLogic& pl = *r.L().player_logic;
  auto hero_unit = pl.mainunit;
  pl.mainunit = std::make_shared<Unit>("jeep", 0, 0, 0, 1, false);
  EXPECT_FALSE(IngamePopMenu::Show(std::make_shared<CallweaponShop>()));
  pl.mainunit = nullptr;
  EXPECT_FALSE(IngamePopMenu::Show(std::make_shared<CallweaponShop>()));
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_FALSE(IngamePopMenu::Open());
  pl.mainunit = hero_unit;
  // With the hero: the round pauses under the menu's shop; a purchase puts the gun into the unit's hands.
  auto shop = std::make_shared<CallweaponShop>();
  ASSERT_TRUE(IngamePopMenu::Show(shop));
  ASSERT_NE(shop->shop, nullptr);
  EXPECT_EQ(shop->hero, Game::uman->GetUmanByUnit(hero_unit.get()));
  EXPECT_EQ(shop->shop->um, shop->hero);
  EXPECT_EQ(r.L().condition, 1);
  ASSERT_FALSE(Game::wp->shop.empty());
  const std::string gun = Game::wp->shop.back()->name;
  ASSERT_NE(gun, shop->hero->weapon);
  Game::coiner->Reset(1000000);
  ASSERT_TRUE(shop->shop->BuyWeapon(gun));
  ASSERT_NE(hero_unit->w, nullptr);
  EXPECT_EQ(hero_unit->w->weapon->name, gun);
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_FALSE(IngamePopMenu::Open());
}

// The map's size target is 0.9 of the GUI's height, in GUI units: whatever the GUI scale the player set
// and whatever the menu scale the pop-up's column stands at, the map drawn takes 0.9 of the screen's
// height (a tall room) and stays on the screen, centred. On a phone the two scales differ too.
TEST(MiniMap, TakesNineTenthsOfTheScreenAtEveryGuiScaleAndOnAPhone) {
  MapText m;
  m.Room("main").Tile(4, 0, 0, "wls.steel").Tile(4, 6, 40, "wls.steel");  // 11 x 45 map pixels
  const std::string tall = m.Text();
  struct Case {
    const char* platform;
    double gui_scale;  // 0: the default
  } cases[] = {{"pc", 1}, {"pc", 4}, {"pc", 10}, {"android", 0}};
  for (const Case& c : cases) {
    RoundRun r{RoundRun::Options{true, 1, c.platform}};
    r.Start(tall);
    Game::user->settings.cold_keyboard = false;
    if (c.gui_scale > 0) {
      Game::user->settings.gui_scale = c.gui_scale;
      Game::screen->SetSizes();
    }
    const std::string what = std::string(c.platform) + " at GUI scale " + std::to_string(Game::screen->gui_scale);
    EXPECT_NE(Game::screen->gui_scale, Game::screen->menu_scale) << what;
    r.Run(2);
    CallMapPopUpBuilder mini(nullptr);
    ASSERT_NE(mini.map, nullptr) << what;
    r.Run(1);
    // Where the map's own background colour was drawn.
    Picture shot = r.H().Snapshot();
    int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        if ((shot.GetPixel32(x, y) & 0xFFFFFF) == CallMapPopUpBuilder::BACKGROUND) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    const int sw = Sys::screen->width, sh = Sys::screen->hight;
    ASSERT_GE(x1, 0) << what;
    const int drawn_h = y1 - y0 + 1, drawn_w = x1 - x0 + 1;
    EXPECT_LE(drawn_h, 0.9 * sh + 1) << what;
    EXPECT_GE(drawn_h, 0.9 * sh - 2) << what;
    EXPECT_LE(drawn_w, 0.9 * sw) << what;
    EXPECT_NEAR(y0 + drawn_h / 2.0, sh / 2.0, 2) << what;
    EXPECT_NEAR(x0 + drawn_w / 2.0, sw / 2.0, 2) << what;
    r.L().BackButton();
  }
}
