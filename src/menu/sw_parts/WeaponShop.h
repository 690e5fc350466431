#pragma once
#include <memory>
#include <string>

#include "menu/elements/ButtonX.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Weapon.h"
#include "platform/display/DisplayObject.h"

class PixelBar;

// The weapon shop of one hero, a page of rows at a time with arrows and an upright page strip beside
// them. Buying a gun trades the carried one in. The menu's pop-up and the round's script pop-up both
// show it; its callback runs after a purchase with the new gun's name.
class WeaponShop : public DisplayContainer {
 public:
  static constexpr int ROW = 33;
  static constexpr int SIDE_X = 145;

  WeaponShop(UmanPtr hero, ButtonX::Function on_click);

  UmanPtr um;
  ButtonX::Function on;
  WeaponPtr now;  // the hero's gun when the shop was built; the rows are priced against it
  int num_bars = 1;
  int pages = 1;
  int cur = 0;
  std::shared_ptr<PixelBar> pix;
  SpritePtr wp_bars;

  void ShowPage(int page);
  void Arrow(const std::string& name);
  // Buys the gun of that name for the hero. The price is reckoned again from the gun the hero carries
  // now: a gun already carried, or one the coins no longer cover, is not bought.
  bool BuyWeapon(const std::string& name);

  static int NumBars(double menu_hight);
  static int Pages(int guns, int num_bars);
  static int FirstPage(int index, int num_bars);  // index -1: not in the list
};
