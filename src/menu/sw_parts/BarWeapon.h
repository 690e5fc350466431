#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "menu/elements/ButtonX.h"
#include "platform/display/DisplayObject.h"

class Weapon;

// One row of the weapon shop, 144 x 32 menu pixels: the gun's shop picture and fire mode on the left;
// on the right its trade-in price (a buy button when the player can pay) or that the hero carries it,
// and its damage and speed bars.
class BarWeapon : public DisplayContainer {
 public:
  enum State { OWN, AFFORDABLE, TOO_DEAR };
  static constexpr int W = 144;
  static constexpr int H = 32;
  static constexpr uint32_t OWN_COLOUR = 0xFFFFFF;
  static constexpr uint32_t AFFORDABLE_COLOUR = 0x998C7C;
  static constexpr uint32_t TOO_DEAR_COLOUR = 0xD21E1E;
  static constexpr uint32_t SINGLE_SHOT_COLOUR = 0x991900;

  BarWeapon(const Weapon& gun, const Weapon* carried, ButtonX::Function onclick, double y);

  std::string wn;  // the gun's name
  ButtonX::Function on;
  State state = OWN;
  int price = 0;
  std::shared_ptr<ButtonX> buy;  // only in an affordable row
  double damage = 0, speed = 0;  // the bars' ratios
  bool speed_full_single_shot = false;

  static uint32_t Colour(State s);
};
