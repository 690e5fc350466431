/*
 * Names the numbers by which SmallMenu looks up a page's builder and back target. A number without
 * a builder there shows the main page.
 */
#pragma once

// The menu's page numbers; callers write the bare numbers, these name them.
struct Page {
  static constexpr int DEFAUL = -1;
  // Zero also means "no back target" in SmallMenu, so the back function cannot lead here; the
  // Disclaimer builder is listed under BEGINS.
  static constexpr int DISCLAIMER = 0;
  static constexpr int LOGOS = 1;
  // Has no row in the table: the main page is what GoToPage builds when it finds no builder.
  static constexpr int MAIN_MENU = 2;
  static constexpr int BEGINS = 4;
  static constexpr int INFO = 5;
  static constexpr int CHEAT = 6;
  static constexpr int CREDITS = 7;
  static constexpr int WIKI = 8;
  static constexpr int PLAY = 9;
  static constexpr int UNIT_SET = 11;
  static constexpr int MP_TEST = 12;
  static constexpr int SETTINGS = 100;
  static constexpr int SETTING_SOUND = 101;
  static constexpr int SETTING_VIDEO = 102;
  static constexpr int SETTING_GAME = 103;
  static constexpr int SETTING_CONTROL = 104;
  static constexpr int SETTINGS_SYNCO = 105;
  static constexpr int SETTING_CONTROL_PAD = 10401;
  static constexpr int SETTING_CONTROL_CONTROLLER = 10402;
  static constexpr int SETTINGS_SYNCO_INCODE = 1051;
  static constexpr int LOG_MAIN = 200;
  static constexpr int LOG_INPUT = 201;
};
