/*
 * Walks through the items of one slot, with cur as the place in vec and now as the item there. The
 * side arrows and the page bar both end in BuildFromCur, which tells the page about the item,
 * moves the bar and calls ShakeBuy; that works out price and state and remakes the buy button.
 * BuyClick goes by that state: it passes a purchase on when AFFORDABLE and otherwise blinks the
 * note. No coins are taken here; that is left to the callback.
 */
#include "menu/sw_parts/WearShopScreen.h"

#include <algorithm>
#include <cstdlib>

#include "Game.h"
#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/sw_parts/PixelBar.h"
#include "menu/sw_parts/PriceLine.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Garderob.h"
#include "sys/BlinkDo.h"
#include "sys/Lan.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

namespace {
const char* SlotKey(int type) { return type == Wear::HEAD ? "head" : type == Wear::BODY ? "body" : "legs"; }

std::shared_ptr<ButtonX> Arrow(const char* name, const char* icon, std::function<void(const std::string&)> fn) {
  return std::make_shared<ButtonX>(name, std::move(fn), 13, 13,
                                   std::make_shared<BitmapFast>(std::string("gui/icons/") + icon + ".png"));
}
}  // namespace

WearShopScreen::WearShopScreen(const std::string& shown, const std::string& worn, Callback on_click)
    : on(std::move(on_click)) {
  Garderob* g = Game::garderob;
  now = g ? g->GetWearByName(shown) : nullptr;
  basic = g ? g->GetWearByName(worn) : nullptr;
  // The shown item decides the slot, then the worn one, and with neither found it is the head.
  const int type = now ? now->type : basic ? basic->type : Wear::HEAD;
  if (g) {
    vec = g->Slot(type);
    if (!now) now = g->GetWearByName(Wear::NudeOf(type));
    // A worn item of another slot cannot be traded in for one of this slot, so the bare item
    // stands in for it.
    if (!basic || basic->type != type) basic = g->GetWearByName(Wear::NudeOf(type));
  }
  max = std::max(0, int(vec.size()) - 1);
  // Compares pointers, not names, as does now == basic in ShakeBuy; an item not in the list starts
  // at place 0.
  auto at = std::find(vec.begin(), vec.end(), now);
  cur = at == vec.end() ? 0 : int(at - vec.begin());

  AddChild(std::make_shared<FilledCornersRect>(0x3D0300, 90, 37));
  header = RastTextField::Make(SlotKey(type), 0, 0, RastFontStyle("", 0xFFD400));
  header->x = 2;
  header->y = 1;
  TextFit::Into(*header, 86, 12);
  AddChild(header);
  price_line = RastTextField::Make("");
  price_line->x = 2;
  price_line->y = 13;
  AddChild(price_line);
  comment = RastTextField::Make("");
  comment->x = 2;
  comment->y = 25;
  AddChild(comment);
  auto up = Arrow("1", "up", [this](const std::string& n) { SideClick(n); });
  up->x = 91;
  AddChild(up);
  auto down = Arrow("-1", "down", [this](const std::string& n) { SideClick(n); });
  down->x = 91;
  down->y = 27;
  AddChild(down);
  bar = std::make_shared<PixelBar>([this](int page) { BuildFromCur(page); }, int(std::max<size_t>(1, vec.size())), 90, 4);
  bar->y = 38;
  AddChild(bar);
  BuildFromCur();
}

// A negative i keeps cur, which the constructor and SideClick have set themselves.
void WearShopScreen::BuildFromCur(int i) {
  auto keep = weak_from_this().lock();
  if (i >= 0) cur = i;
  if (cur >= 0 && cur < int(vec.size())) now = vec[size_t(cur)];
  if (on && now) on(now, false);
  bar->GoToPage(cur);
  ShakeBuy();
}

void WearShopScreen::SideClick(const std::string& name) {
  cur += std::atoi(name.c_str());
  // Wraps at both ends. With an empty list max is 0, so cur comes back to 0 either way.
  if (cur < 0) cur = max;
  if (cur > max) cur = 0;
  BuildFromCur();
}

void WearShopScreen::ShakeBuy() {
  const int coins = Game::coiner ? Game::coiner->Get() : 0;
  price = Game::garderob && now && basic ? Game::garderob->GetNewWearPrice(basic->name, now->name) : 0;
  uint32_t up = 0xFFFFFF, over = 0xFFD400;
  std::string note;
  // Tested before the coins, so the worn item is not offered for sale; below, coins equal to the
  // price still count as enough.
  if (now == basic) {
    state = WORN;
    up = over = WORN_COLOUR;
    note = "yours_wear";
  } else if (coins - price >= 0) {
    state = AFFORDABLE;
  } else {
    state = TOO_DEAR;
    up = TOO_DEAR_COLOUR;
    note = "not_en_money";
  }
  std::string line = PriceLine::Signed(price) + PriceLine::COIN;
  if (now && now->hp > 0) line += " " + std::to_string(now->hp) + PriceLine::HEART;
  if (now && now->fire_proof) line += " +" + Lan::Go("fireproof");
  price_line->Text(line);
  comment->Text(note.empty() ? "" : Lan::Go(note));
  comment->alpha = 1;
  // Each line keeps to its row of the panel, two pixels clear of the sides.
  for (auto [text, top] : {std::pair{price_line.get(), 13.0}, std::pair{comment.get(), 25.0}}) {
    TextFit::Into(*text, 86, 12);
    text->y = top + (12 - text->Height()) / 2;
  }

  // The colours go in through the button's constructor, so a new state means a new button; the
  // first run has none to remove.
  if (buy_icon) RemoveChild(buy_icon.get());
  buy_icon = std::make_shared<ButtonX>("x", [this] { BuyClick(); }, 13, 14,
                                       std::make_shared<BitmapFast>("gui/icons/buy.png"), up, over);
  buy_icon->x = 91;
  buy_icon->y = 13;
  AddChild(buy_icon);
}

void WearShopScreen::BuyClick() {
  auto keep = weak_from_this().lock();  // the page rebuilds its panel after a purchase
  if (state == AFFORDABLE && on && now) {
    Callback fn = on;
    fn(now, true);
  } else {
    BlickLetter();
  }
}

void WearShopScreen::BlickLetter() { BlinkDo{comment}; }
