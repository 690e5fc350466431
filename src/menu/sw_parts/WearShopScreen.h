#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parts/uman/Wear.h"
#include "platform/display/DisplayObject.h"

class ButtonX;
class PixelBar;
class RastTextField;

// The panel of one wear slot on the hero set-up page: steps through the slot's items, has the page's
// preview wear each one shown, tells its trade-in price against the worn item and offers to buy it when
// the player can pay. The page decides what a purchase does.
class WearShopScreen : public DisplayContainer {
 public:
  enum State { WORN, AFFORDABLE, TOO_DEAR };
  static constexpr uint32_t WORN_COLOUR = 0x808080;
  static constexpr uint32_t TOO_DEAR_COLOUR = 0xD21E1E;
  using Callback = std::function<void(const WearPtr& item, bool buy)>;

  // Unknown names fall back to the slot's bare item; the slot follows from the shown item.
  WearShopScreen(const std::string& shown, const std::string& worn, Callback on_click);

  WearPtr basic;  // the saved hero's item; prices are reckoned from it
  WearPtr now;    // the item shown
  std::vector<WearPtr> vec;
  int cur = 0;
  int max = 0;
  int price = 0;
  State state = WORN;
  std::shared_ptr<PixelBar> bar;
  std::shared_ptr<RastTextField> header, price_line, comment;
  std::shared_ptr<ButtonX> buy_icon;
  Callback on;

  void BuildFromCur(int i = -1);
  void SideClick(const std::string& name);
  void ShakeBuy();
  void BlickLetter();

 private:
  void BuyClick();
};
