/*
 * Hosts the shop in `keep`; its purchase callback reaches the pop-up through a weak pointer.
 */
#include "menu/sw_parts/pops/MenuWeaponShop.h"

#include "menu/sw_parts/WeaponShop.h"

void MenuWeaponShop::Build() {
  std::weak_ptr<DisplayObject> self = weak_from_this();
  shop = std::make_shared<WeaponShop>(u, [self] {
    if (auto hold = self.lock()) static_cast<MenuWeaponShop*>(hold.get())->Bought();
  });
  keep->AddChild(shop);
}

void MenuWeaponShop::Bought() {
  // Keeps the pop-up alive while the callback and Close run.
  auto hold = weak_from_this().lock();
  if (onclick) onclick();
  Close();
}
