#pragma once

// The editor's tools: the `cursor` of the player's editor record, which decides what a field click does.
struct Cursor {
  static constexpr const char* ADD = "add";
  static constexpr const char* SET = "set";
  static constexpr const char* REMOVE = "remove";
  static constexpr const char* PLAY_FROM_POINT = "click_and_play";
  static constexpr const char* DOOR = "door";
  static constexpr const char* DOOR2WAY = "door2way";
};
