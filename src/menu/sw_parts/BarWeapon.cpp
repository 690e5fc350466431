/*
 * Lays out one shop row entirely in its constructor. The carried gun and the coins in hand settle
 * the state first, and that state then picks the background colour and whether the top right shows
 * a phrase, a buy button or a bare price. A click on the buy button goes straight to the caller's
 * callback. The damage and speed ratios come last and set the two bars.
 */
#include "menu/sw_parts/BarWeapon.h"

#include "Game.h"
#include "menu/elements/BitmapFast.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/sw_parts/PercentBar.h"
#include "menu/sw_parts/PriceLine.h"
#include "parts/coins/Coiner.h"
#include "parts/weapons/WeArePons.h"
#include "parts/weapons/Weapon.h"
#include "playerdata/User.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

uint32_t BarWeapon::Colour(State s) {
  switch (s) {
    case OWN: return OWN_COLOUR;
    case AFFORDABLE: return AFFORDABLE_COLOUR;
    default: return TOO_DEAR_COLOUR;
  }
}

BarWeapon::BarWeapon(const Weapon& gun, const Weapon* carried, ButtonX::Function onclick, double row_y)
    : wn(gun.name), on(std::move(onclick)) {
  y = row_y;
  const bool mine = carried && carried->name == gun.name;
  price = WeArePons::GetRealPrice(gun, carried);
  const int coins = Game::coiner ? Game::coiner->Get() : 0;
  // Ownership is tested before the coins, so the gun in hand gets no buy button even when the
  // player could pay. A negative price is a refund and passes the test with no coins at all: 0 >=
  // -30.
  state = mine ? OWN : (coins >= price ? AFFORDABLE : TOO_DEAR);
  AddChild(std::make_shared<FilledCornersRect>(Colour(state), W, H));

  const double half = W / 2.0;
  // Left half: the shop picture, centred, and the fire mode at the bottom left.
  auto pic = std::make_shared<BitmapFast>("textures/weapon_ui/" + gun.name + ".png");
  pic->x = (half - pic->Width()) / 2;
  pic->y = (H - pic->Height()) / 2;
  AddChild(pic);
  auto mode = std::make_shared<BitmapFast>(std::string("gui/icons/") + (gun.automatic ? "" : "non") + "auto.png");
  mode->x = 1;
  mode->y = H - 1 - mode->Height();
  AddChild(mode);
  if (!gun.automatic) {
    auto note = RastTextField::Make("mn_weap", 0, 0, RastFontStyle("", 0));
    note->alpha = 0.2;
    note->x = mode->x + mode->Width() + 1;
    // The note's x must be set before this, because the room depends on it: with an icon 10 wide,
    // x is 12 and the room is 72 - 1 - 12 = 59. The y comes after, since fitting can change the
    // height.
    TextFit::Into(*note, half - 1 - note->x, 0, 0.75);  // within the left half
    note->y = H - 1 - note->Height();
    AddChild(note);
  }

  // Right half: the top line.
  if (state == OWN) {
    auto yours = RastTextField::Make("yours_wear", 0, 0, RastFontStyle("", 0));
    yours->alpha = 0.3;
    yours->x = half + (half - yours->Width()) / 2;
    yours->y = 1;
    AddChild(yours);
  } else if (state == AFFORDABLE) {
    // The gun's name is the button's name, which tells the callback which row was bought.
    buy = std::make_shared<ButtonX>(wn, on, 67, 15, std::make_shared<PriceLine>(PriceLine::OnButton(price), 0));
    buy->x = half + (half - 67) / 2;
    buy->y = 1;
    AddChild(buy);
  } else {
    auto dear = RastTextField::Make("");
    dear->Text(PriceLine::Signed(price) + PriceLine::COIN);
    dear->x = half + (half - dear->Width()) / 2;
    dear->y = 2;
    AddChild(dear);
  }

  // Under it, damage and speed with their labels.
  const WeArePons* wp = Game::wp;
  // The cast keeps the division from being done in integers, and the test on MAX_DAMAGE avoids
  // dividing by zero.
  damage = wp && wp->MAX_DAMAGE > 0 ? double(WeArePons::OneShootDamage(gun)) / wp->MAX_DAMAGE : 0;
  const bool auto_fire = Game::user && Game::user->settings.auto_fire;
  speed_full_single_shot = !auto_fire && !gun.automatic;
  // A reload of 0 gives 1 and a reload equal to MAX_RATE gives 0. Without auto fire, a gun that is
  // not automatic skips the formula and gets a full bar in its own colour.
  speed = speed_full_single_shot ? 1 : (wp && wp->MAX_RATE > 0 ? 1 - gun.shoor_reload / wp->MAX_RATE : 0);
  const char* labels[2] = {"coolnest", "spersec"};
  for (int i = 0; i < 2; ++i) {
    // The columns start at 74 and 109, so the second label, 33 wide, ends at 142, inside the row's
    // 144.
    double col = half + 2 + i * 35;
    auto label = RastTextField::Make(labels[i], 0, 0, RastFontStyle("", 0));
    TextFit::Into(*label, 33, 0, 0.75);  // three quarters, within its bar's column
    label->x = col;
    label->y = 17;
    AddChild(label);
    std::shared_ptr<PercentBar> bar =
        i == 0 ? std::make_shared<PercentBar>(32, 3, damage)
               : (speed_full_single_shot ? std::make_shared<PercentBar>(32, 3, 1, SINGLE_SHOT_COLOUR)
                                         : std::make_shared<PercentBar>(32, 3, speed));
    bar->x = col;
    bar->y = 27;
    AddChild(bar);
  }
}
