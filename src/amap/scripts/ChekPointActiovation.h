#pragma once
#include <memory>

class Trigger;
class OnsScript;

// The player touched a checkpoint's area: the checkpoint moves there, the area goes (each checkpoint
// fires once, also when two contacts reach it in one frame), the heroes are healed, a light turns over
// the checkpoint and the round gets 25 coins.
class ChekPointActiovation {
 public:
  static constexpr int COINS = 25;
  ChekPointActiovation(const std::shared_ptr<Trigger>& area, OnsScript* run = nullptr);
};
