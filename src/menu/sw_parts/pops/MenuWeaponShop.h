#pragma once
#include <functional>
#include <memory>

#include "menu/sw_parts/pops/MenuPop.h"
#include "parts/uman/Uman.h"

class WeaponShop;

// The weapon shop over the hero set-up page: after a purchase it tells the page and closes.
class MenuWeaponShop : public MenuPop {
 public:
  MenuWeaponShop(UmanPtr hero, std::function<void()> on_click) : u(std::move(hero)), onclick(std::move(on_click)) {}
  void Build() override;

  UmanPtr u;
  std::function<void()> onclick;
  std::shared_ptr<WeaponShop> shop;

 private:
  void Bought();
};
