/*
 * Holds named compile-time colours written as 0xRRGGBB, with no state and no alpha byte. RED_MAIN,
 * 0xD21E1E, is red 210, green 30 and blue 30.
 */
#pragma once
#include <cstdint>

// The palette of the menus and widgets (24-bit RGB).
class Colors {
 public:
  static constexpr uint32_t A = 0x000001;
  static constexpr uint32_t BLACK = 0x000000;
  // A solid light grey, 194 in each channel, not black with an opacity; it looks the same over any
  // background.
  static constexpr uint32_t BLACK_30 = 0xC2C2C2;
  static constexpr uint32_t WHITE = 0xFFFFFF;
  static constexpr uint32_t RED_MAIN = 0xD21E1E;
  static constexpr uint32_t RED_BLACK = 0x3D0300;
  static constexpr uint32_t GREEN_MAIN = 0x738F2B;
  static constexpr uint32_t GREEN_MINT = 0xC6FFAE;
  static constexpr uint32_t BLUE_MAIN = 0x2276BF;
  static constexpr uint32_t BROWN_LIGHT = 0x998C7C;
  static constexpr uint32_t YELLO_LIGHT = 0xFFEE99;
  static constexpr uint32_t GREY_BUT_CLICK = 0x1A1A1A;
  static constexpr uint32_t GREY_BUT_OVER = 0x808080;
  static constexpr uint32_t GREY_BUT_UP = 0x404040;
  static constexpr uint32_t GREY_ED_BLACK = 0x333333;
  static constexpr uint32_t M_BASIC_TEXT = 0x4D0D00;
  static constexpr uint32_t M_BASIC_OVER = 0xFFB31A;
  static constexpr uint32_t M_BASIC_BACK = 0xFFEA80;
  static constexpr uint32_t M_BACKRED = 0x570400;
  static constexpr uint32_t GREY_MAIN = 0x6C7980;
  // Equal to WHITE and BUT_UP today, but a constant of its own: changing one of the three leaves
  // the others as they are.
  static constexpr uint32_t TEXT_WHITE = 0xFFFFFF;
  static constexpr uint32_t BUT_UP = 0xFFFFFF;
  static constexpr uint32_t BUT_BORDER = 0x000000;
  static constexpr uint32_t BUT_OVER = 0xFFD400;
  static constexpr uint32_t TEXT_MAIN = 0x000000;
  static constexpr uint32_t DEV_BUTT = 0x00AAFF;
  static constexpr uint32_t RED_BUTT = 0xF15738;
  static constexpr uint32_t RED_BUTT_OVER = 0x991900;
  static constexpr uint32_t BUT_ANACTIVE = 0x808080;
  // Carries no alpha in spite of the name; the value is the same 24 bits as VK.
  static constexpr uint32_t BLUE_ALFA = 0x597DA3;
  static constexpr uint32_t VK = 0x597DA3;
  static constexpr uint32_t FB = 0x4862A3;
  static constexpr uint32_t SOCIAL_BUT_OVER = 0x263F5B;
};
