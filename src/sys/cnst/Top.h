#pragma once

// The editor's section and command names: the names of the top row's buttons and the `section` of the
// player's editor record.
struct Top {
  static constexpr const char* BITS = "bits";
  static constexpr const char* UNITS = "units";
  static constexpr const char* LIGHTS = "lights";
  static constexpr const char* TRIGGERS = "triggers";
  static constexpr const char* TOP = "top";
  static constexpr const char* SETTINGS = "settings";
  static constexpr const char* ROOMS = "rooms";
  static constexpr const char* PLAY = "play";
  static constexpr const char* PLAY_POINT = "click_and_play";
  static constexpr const char* EXIT = "exit";
  static constexpr const char* SAVE = "save";
  static constexpr const char* OPEN = "open";
  static constexpr const char* UPDATE = "update";
  static constexpr const char* EDITORIAL = "noicon";
  static constexpr const char* UPLOAD = "upload";
  static constexpr const char* MAPGENERATOR = "craftbot";
  static constexpr const char* SET_UNIT = "set_unit";
  static constexpr const char* SET_MB = "set_mb";
  static constexpr const char* SET_LIGHT = "set_light";
  static constexpr const char* SET_TRIGGER = "set_trigger";
};
