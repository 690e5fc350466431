/*
 * Translates between SDL scancodes and virtual-key numbers through one table built on first use.
 * FromScancode and Names derive their own cached lookups from it, KeyName searches the sorted list
 * from Names, and ToScancode walks the rows directly. Row order matters: where several keys share
 * a code, the reverse lookup and the name both come from the earliest row.
 */
#include "platform/input/KeyTable.h"

#include <SDL.h>

#include <algorithm>
#include <map>

namespace {
// name is a bare pointer, so it must point at a string literal or other storage that lasts as long
// as the program.
struct Row {
  SDL_Scancode sc;
  int code;
  const char* name;
};

// A new key needs only a row here, since the lookups below are all filled from this table.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> r;
    static const char* letters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // SDL numbers A to Z consecutively, so one offset serves both sides: W is i = 22, giving 65 +
    // 22 = 87.
    for (int i = 0; i < 26; ++i) r.push_back({SDL_Scancode(SDL_SCANCODE_A + i), 65 + i, letters[i]});
    static const char* numbers[10] = {"NUMBER_0", "NUMBER_1", "NUMBER_2", "NUMBER_3", "NUMBER_4",
                                      "NUMBER_5", "NUMBER_6", "NUMBER_7", "NUMBER_8", "NUMBER_9"};
    // SDL places 0 after 9 while the codes start with 0, so 0 gets its own row and the loop shifts
    // by one: i = 3 pairs SDL_SCANCODE_3 with 51. The number pad follows the same pattern.
    r.push_back({SDL_SCANCODE_0, 48, numbers[0]});
    for (int i = 1; i <= 9; ++i) r.push_back({SDL_Scancode(SDL_SCANCODE_1 + i - 1), 48 + i, numbers[i]});
    static const char* pads[10] = {"NUMPAD_0", "NUMPAD_1", "NUMPAD_2", "NUMPAD_3", "NUMPAD_4",
                                   "NUMPAD_5", "NUMPAD_6", "NUMPAD_7", "NUMPAD_8", "NUMPAD_9"};
    r.push_back({SDL_SCANCODE_KP_0, 96, pads[0]});
    for (int i = 1; i <= 9; ++i) r.push_back({SDL_Scancode(SDL_SCANCODE_KP_1 + i - 1), 96 + i, pads[i]});
    static const char* fkeys[15] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15"};
    for (int i = 0; i < 12; ++i) r.push_back({SDL_Scancode(SDL_SCANCODE_F1 + i), 112 + i, fkeys[i]});
    // F13 does not directly follow F12 in SDL's scancodes, so a second loop continues the codes at
    // 124.
    for (int i = 0; i < 3; ++i) r.push_back({SDL_Scancode(SDL_SCANCODE_F13 + i), 124 + i, fkeys[12 + i]});
    // Where two keys share a code, the left modifier and the main Enter come first, so
    // ToScancode(16) gives SDL_SCANCODE_LSHIFT and ToScancode(13) gives SDL_SCANCODE_RETURN.
    const Row more[] = {
        {SDL_SCANCODE_BACKSPACE, 8, "BACKSPACE"},
        {SDL_SCANCODE_TAB, 9, "TAB"},
        {SDL_SCANCODE_RETURN, 13, "ENTER"},
        {SDL_SCANCODE_KP_ENTER, 13, "ENTER"},
        {SDL_SCANCODE_LSHIFT, 16, "SHIFT"},
        {SDL_SCANCODE_RSHIFT, 16, "SHIFT"},
        {SDL_SCANCODE_LCTRL, 17, "CONTROL"},
        {SDL_SCANCODE_RCTRL, 17, "CONTROL"},
        {SDL_SCANCODE_LALT, 18, "ALTERNATE"},
        {SDL_SCANCODE_RALT, 18, "ALTERNATE"},
        {SDL_SCANCODE_PAUSE, 19, "PAUSE"},
        {SDL_SCANCODE_CAPSLOCK, 20, "CAPS_LOCK"},
        {SDL_SCANCODE_ESCAPE, 27, "ESCAPE"},
        {SDL_SCANCODE_SPACE, 32, "SPACE"},
        {SDL_SCANCODE_PAGEUP, 33, "PAGE_UP"},
        {SDL_SCANCODE_PAGEDOWN, 34, "PAGE_DOWN"},
        {SDL_SCANCODE_END, 35, "END"},
        {SDL_SCANCODE_HOME, 36, "HOME"},
        {SDL_SCANCODE_LEFT, 37, "LEFT"},
        {SDL_SCANCODE_UP, 38, "UP"},
        {SDL_SCANCODE_RIGHT, 39, "RIGHT"},
        {SDL_SCANCODE_DOWN, 40, "DOWN"},
        {SDL_SCANCODE_PRINTSCREEN, 44, "PRINT_SCREEN"},
        {SDL_SCANCODE_INSERT, 45, "INSERT"},
        {SDL_SCANCODE_DELETE, 46, "DELETE"},
        {SDL_SCANCODE_LGUI, 15, "COMMAND"},
        {SDL_SCANCODE_RGUI, 15, "COMMAND"},
        {SDL_SCANCODE_APPLICATION, 93, "CONTEXT_MENU"},
        {SDL_SCANCODE_KP_MULTIPLY, 106, "NUMPAD_MULTIPLY"},
        {SDL_SCANCODE_KP_PLUS, 107, "NUMPAD_ADD"},
        {SDL_SCANCODE_KP_MINUS, 109, "NUMPAD_SUBTRACT"},
        {SDL_SCANCODE_KP_PERIOD, 110, "NUMPAD_DECIMAL"},
        {SDL_SCANCODE_KP_DIVIDE, 111, "NUMPAD_DIVIDE"},
        {SDL_SCANCODE_NUMLOCKCLEAR, 144, "NUM_LOCK"},
        {SDL_SCANCODE_SCROLLLOCK, 145, "SCROLL_LOCK"},
        {SDL_SCANCODE_SEMICOLON, 186, "SEMICOLON"},
        {SDL_SCANCODE_EQUALS, 187, "EQUAL"},
        {SDL_SCANCODE_COMMA, 188, "COMMA"},
        {SDL_SCANCODE_MINUS, 189, "MINUS"},
        {SDL_SCANCODE_PERIOD, 190, "PERIOD"},
        {SDL_SCANCODE_SLASH, 191, "SLASH"},
        {SDL_SCANCODE_GRAVE, 192, "BACKQUOTE"},
        {SDL_SCANCODE_LEFTBRACKET, 219, "LEFTBRACKET"},
        {SDL_SCANCODE_BACKSLASH, 220, "BACKSLASH"},
        {SDL_SCANCODE_RIGHTBRACKET, 221, "RIGHTBRACKET"},
        {SDL_SCANCODE_APOSTROPHE, 222, "QUOTE"},
        {SDL_SCANCODE_AC_BACK, KeyTable::BACK, "BACK"},
        {SDL_SCANCODE_MENU, KeyTable::MENU, "MENU"},
        {SDL_SCANCODE_AC_SEARCH, 0x100001F, "SEARCH"},
    };
    for (const Row& m : more) r.push_back(m);
    return r;
  }();
  return rows;
}
}  // namespace

int KeyTable::FromScancode(int sc) {
  static const std::map<int, int> by_sc = [] {
    std::map<int, int> m;
    for (const Row& r : Rows()) m.emplace(int(r.sc), r.code);
    return m;
  }();
  auto it = by_sc.find(sc);
  return it == by_sc.end() ? 0 : it->second;
}

int KeyTable::ToScancode(int code) {
  // The first match wins. The 0 for no match equals SDL_SCANCODE_UNKNOWN, so it cannot be mistaken
  // for a real key.
  for (const Row& r : Rows())
    if (r.code == code) return int(r.sc);
  return 0;
}

const std::vector<std::pair<int, std::string>>& KeyTable::Names() {
  static const std::vector<std::pair<int, std::string>> names = [] {
    // The map sorts by code, which KeyName's binary search depends on, and emplace ignores a code
    // already present.
    std::map<int, std::string> m;
    for (const Row& r : Rows()) m.emplace(r.code, r.name);
    return std::vector<std::pair<int, std::string>>(m.begin(), m.end());
  }();
  return names;
}

std::string KeyTable::KeyName(int code) {
  const auto& n = Names();
  // lower_bound gives the first code not below the wanted one, so equality must still be checked:
  // 14 lands on 15 and yields an empty name.
  auto it = std::lower_bound(n.begin(), n.end(), code, [](const auto& p, int c) { return p.first < c; });
  return it != n.end() && it->first == code ? it->second : std::string();
}
