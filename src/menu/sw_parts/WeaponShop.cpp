/*
 * Splits the shop list of Game::wp into pages of num_bars rows, as many as the menu's height
 * holds, and opens at the page with the hero's gun. The arrows and the page strip both lead to
 * ShowPage, which remakes the rows. A row's click goes to BuyWeapon, which checks price and coins
 * again, pays, changes the hero's gun, saves and then runs the callback. The rows are priced
 * against now, fixed at construction, while BuyWeapon goes by um->weapon.
 */
#include "menu/sw_parts/WeaponShop.h"

#include <cmath>

#include "Game.h"
#include "menu/elements/BitmapFast.h"
#include "menu/sw_parts/BarWeapon.h"
#include "menu/sw_parts/PixelBar.h"
#include "parts/coins/Coiner.h"
#include "parts/weapons/WeArePons.h"
#include "playerdata/User.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

// A height of 200 gives floor(199 / 33) = 6 rows; a height too small for a row still gives 1.
int WeaponShop::NumBars(double menu_hight) { return std::max(1, int(std::floor((menu_hight - 1) / ROW))); }

// Rounds up, so 13 guns at 6 a page make 3 pages; no guns still make one page.
int WeaponShop::Pages(int guns, int bars) { return std::max(1, int(std::ceil(double(guns) / std::max(1, bars)))); }

int WeaponShop::FirstPage(int index, int bars) { return index < 0 ? 0 : index / std::max(1, bars); }

WeaponShop::WeaponShop(UmanPtr hero, ButtonX::Function on_click) : um(std::move(hero)), on(std::move(on_click)) {
  const WeArePons* wp = Game::wp;
  if (wp && um) now = wp->Gun(um->weapon);
  num_bars = NumBars(Game::screen ? Game::screen->menu_hight : 200);
  const int guns = wp ? int(wp->shop.size()) : 0;
  pages = Pages(guns, num_bars);
  int index = -1;
  for (int i = 0; wp && now && i < guns; ++i)
    if (wp->shop[size_t(i)]->name == now->name) index = i;

  wp_bars = std::make_shared<DisplayContainer>();
  AddChild(wp_bars);
  auto up = std::make_shared<ButtonX>("-1", [this](const std::string& n) { Arrow(n); }, 13, 13,
                                      std::make_shared<BitmapFast>("gui/icons/up.png"));
  up->x = SIDE_X;
  AddChild(up);
  auto down = std::make_shared<ButtonX>("1", [this](const std::string& n) { Arrow(n); }, 13, 13,
                                        std::make_shared<BitmapFast>("gui/icons/down.png"));
  down->x = SIDE_X;
  down->y = ROW * num_bars - 14;
  AddChild(down);
  pix = std::make_shared<PixelBar>([this](int page) { ShowPage(page); }, pages, ROW * num_bars - 30, 13);
  // Turned upright: the strip runs downwards from page 0 at the top.
  pix->rotation = M_PI / 2;
  pix->x = SIDE_X + 13;
  pix->y = 15;
  AddChild(pix);
  ShowPage(FirstPage(index, num_bars));
}

void WeaponShop::ShowPage(int page) {
  auto keep = weak_from_this().lock();
  cur = page;
  wp_bars->RemoveChildren();
  pix->GoToPage(cur);
  const WeArePons* wp = Game::wp;
  if (!wp) return;
  const size_t end = std::min(size_t(cur + 1) * size_t(num_bars), wp->shop.size());
  // i runs over the list, k over the rows on the page: page 1 with 6 rows starts at gun 6, in the
  // row at y 0.
  for (size_t i = size_t(cur) * size_t(num_bars), k = 0; i < end; ++i, ++k) {
    auto row = std::make_shared<BarWeapon>(*wp->shop[i], now.get(),
                                           [this](const std::string& n) { BuyWeapon(n); }, double(ROW * k));
    wp_bars->AddChild(row);
  }
}

// Wraps round at both ends: up from page 0 goes to the last page.
void WeaponShop::Arrow(const std::string& name) {
  int next = cur + std::atoi(name.c_str());
  if (next < 0) next = pages - 1;
  if (next >= pages) next = 0;
  ShowPage(next);
}

bool WeaponShop::BuyWeapon(const std::string& name) {
  auto keep = weak_from_this().lock();  // the callback may close the frame that holds the shop
  WeArePons* wp = Game::wp;
  if (!wp || !um || !Game::coiner) return false;
  WeaponPtr gun = wp->Gun(name);
  if (!gun) return false;
  WeaponPtr carried = wp->Gun(um->weapon);
  if (carried && carried->name == gun->name) return false;  // bought already (a second click)
  const int price = WeArePons::GetRealPrice(*gun, carried.get());
  const int coins = Game::coiner->Get();
  if (coins < price) {
    Sys::Out("Not enough coins for " + name + ": " + std::to_string(coins) + " of " + std::to_string(price),
             "WeaponShop");
    ShowPage(cur);  // the rows follow the wallet again
    return false;
  }
  Game::coiner->Reset(coins - price);
  um->weapon = gun->name;
  if (Game::user) Game::user->Save();
  // The gun is already paid for and saved when the callback runs, and it runs from a copy, which
  // stays whole if on is replaced meanwhile.
  ButtonX::Function fn = on;
  if (fn) fn(gun->name);
  return true;
}
