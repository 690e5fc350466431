#pragma once
#include <string>
#include <utility>
#include <vector>

// The virtual-key numbers that the system stores, binds and compares (W 87, Ctrl 17, Enter 13, Space 32,
// arrows 37-40, number pad 96-105, F1 112, the phone's Back 0x1000016 and Menu 0x1000012), the mapping
// from SDL scancodes to them, and their names.
class KeyTable {
 public:
  static constexpr int BACK = 0x1000016;
  static constexpr int MENU = 0x1000012;

  static int FromScancode(int sdl_scancode);  // 0 when the key has no virtual key
  static int ToScancode(int key_code);        // the scancode that gives the key (0 when none)
  // The name of a key code as the keyboard constants call it ("W", "ENTER", "SPACE", "LEFT",
  // "NUMPAD_0", "F1", "BACK"); empty for unknown codes.
  static std::string KeyName(int key_code);
  // Every named key code in increasing order (where two names share a code the first is kept).
  static const std::vector<std::pair<int, std::string>>& Names();
};
