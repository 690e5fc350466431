#pragma once
#include <memory>
#include <string>

class Unit;
class OnsScript;

// A scripted hit ("firetouch", and every other kind read as it): the unit burns 3 seconds longer, loses a
// quarter of its basic hit points, a big blow shows at it and a dynamic body bounces off at 360 pixels
// a second, its direction mirrored across the horizontal.
class Hitterster {
 public:
  static constexpr double BOUNCE = 360;
  Hitterster(const std::shared_ptr<Unit>& unit, const std::string& kind, OnsScript* run = nullptr);
};
