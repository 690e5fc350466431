#pragma once
#include <memory>
#include <cstdint>
#include <string>

#include "sys/fonts/RastTextField.h"

class IngamePopMenu;

// What the round's pop-ups share: titles and captions in the title font, and the way out of the round.
class PopTitle {
 public:
  static constexpr const char* FONT = "grubwick";
  static constexpr const char* SKULL = "\xF0\x9F\x92\x80";  // the skull sign of defeats
  static constexpr uint32_t EXIT_FACE = 0xF15738, EXIT_HOVER = 0x991900, EXIT_TEXT = 0xFFFFFF;

  // A text in the title font (looked up as a phrase key, as every raster text is).
  static std::shared_ptr<RastTextField> Make(const std::string& text);
  // The "to_menu" button, coloured as the way out of the round.
  static void ExitButton(IngamePopMenu& pop);
};
