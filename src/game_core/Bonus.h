#pragma once
#include <memory>
#include <optional>

#include "amap/MapPoint.h"

class Uman;

// A picked-up bonus: its sound and its effect on the current hero, by kind. The constructor does the
// whole work; nothing happens while no unit is controlled.
class Bonus {
 public:
  static constexpr int GUN = 1;
  static constexpr int HEALTH = 2;
  static constexpr int COINS = 3;
  static constexpr int QV = 4;

  Bonus(int kind, std::optional<MapPoint> position = std::nullopt, std::shared_ptr<Uman> hero = nullptr);

 private:
  void Health();
  void GetBonusGun(const std::shared_ptr<Uman>& hero, bool qv);
  void QvBonus(std::optional<MapPoint> at);
};
