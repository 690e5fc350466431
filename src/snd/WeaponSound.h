#pragma once

// Names of the weapon sound sets that a gun's sound_model may give.
class WeaponSound {
 public:
  static constexpr const char* LITE = "lite";
  static constexpr const char* MIDDLE = "middle";  // every gun's default
  static constexpr const char* LASER = "laser";
  static constexpr const char* HAND = "hand";
  static constexpr const char* HEAVY = "heavy";
};
