/*
 * Holds the text keys for choosing how a unit is drawn, as Unit::SetSkin does with LRS2; compare
 * them as std::string, since == between two of these pointers compares addresses.
 */
#pragma once

// The visual kind keys of a unit's visual_type; "" is drawn as BASIC.
class UnitVisualType {
 public:
  static constexpr const char* BASIC = "basic";
  static constexpr const char* SKELETON = "skeleton";
  static constexpr const char* VIEWSCALE = "viewscale";
  static constexpr const char* SWITCH = "switch";
  static constexpr const char* P4P = "p4p";
  static constexpr const char* LRS2 = "lrs2";
  static constexpr const char* HELICOPTER = "helicopter";
  static constexpr const char* CHEKPOINT = "chekpoint";
  static constexpr const char* CAR = "car";
  static constexpr const char* FORCED = "forced";
  static constexpr const char* WITCH = "witch";
  // The key is longer than the constant's name.
  static constexpr const char* GORVAT = "gorvatbot";
  // Here the key and the constant's name differ entirely.
  static constexpr const char* VORBEKGGRIB = "kadrom";
  static constexpr const char* ARTGUN = "artgun";
};
