#pragma once

// Round type numbers of a round descriptor.
class Round {
 public:
  static constexpr int NATIVE = 10;
  static constexpr int PLAYER = 20;
  static constexpr int EDITOR = 30;
  static constexpr int EDITOR_DEBUG = 31;
  static constexpr int GENERATOR = 40;
  static constexpr int PUBLIC = 50;
  static constexpr int ONLINE = 60;
};
