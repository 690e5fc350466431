/*
 * Shows one unit's state as bars, digits and an icon. FramePlayer pushes the values in and the
 * pieces themselves skip unchanged ones, while Dead drops every piece and clears HERE. The next
 * FramePlayer sees that flag and builds again, so the piece pointers are valid only while HERE is
 * true.
 */
#include "game_core/gui/MainBar.h"

#include "amap/Unit.h"
#include "game_core/gui/star/Ammory.h"
#include "game_core/gui/star/SlideBar.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "sys/Pixmage.h"

namespace {
template <class T>
std::shared_ptr<T> Put(Sprite& bar, std::shared_ptr<T> piece, double x, double y) {
  piece->x = x;
  piece->y = y;
  bar.AddChild(piece);
  return piece;
}
}  // namespace

MainBar::MainBar() { Build(); }

void MainBar::Build() {
  RemoveChildren();
  no_air = nullptr;
  back = Put(*this, std::make_shared<Pixmage>("gbarback"), 0, 0);
  health = Put(*this, std::make_shared<SlideBar>("ghealthbar", 47), 1, 1);
  jetpack = Put(*this, std::make_shared<SlideBar>("gflybar", 27), 21, 10);
  air = Put(*this, std::make_shared<SlideBar>("gragebar", 27), 21, 7);
  ammo = Put(*this, std::make_shared<SlideBar>("gammobar", 19), 1, 7);
  // The digits share the ammunition bar's corner and are added after it, so they lie on top.
  ammory = Put(*this, std::make_shared<Ammory>(), 1, 7);
  HERE = true;
}

void MainBar::Dead() {
  if (!HERE) return;
  RemoveChildren();
  back = no_air = nullptr;
  health = jetpack = air = ammo = nullptr;
  ammory = nullptr;
  HERE = false;
}

void MainBar::FramePlayer(Unit& u, double air_left, bool can_breathe) {
  if (!HERE) Build();
  double fraction = 0;
  if (const FieldWeapon* w = u.w.get(); w && w->weapon) {
    ammory->Frame(w->bullets_count, w->weapon->bullets_in_case, w->bullets_balance);
    // During a reload the bar fills with its progress and stays full until the next shot.
    fraction = w->reload_time != 0 ? 1 - w->hold_fire / w->reload_time
                                   : double(w->bullets_count) / w->weapon->bullets_in_case;
  } else {
    // A clip of 0 and a spare of -1 both select blank cells in Ammory, so a unit without a weapon
    // shows no digits.
    ammory->Frame(0, 0, -1);
  }
  ammo->Chek(fraction);
  if (can_breathe && no_air) {
    no_air->RemoveFromParent();
    no_air = nullptr;
  } else if (!can_breathe && !no_air) {
    no_air = Put(*this, std::make_shared<Pixmage>("gicn_oxy"), 33, 12);
  }
  health->Chek(u.hp / u.hp_basic);
  jetpack->Chek(u.jet_current / u.jet);
  air->Chek(air_left / Uman::BASIC_AIR);
}
