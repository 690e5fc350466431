#pragma once
#include <map>
#include <memory>
#include <string>


#include "platform/display/DisplayObject.h"
#include "platform/gfx/Picture.h"

namespace pugi {
class xml_document;
}

// One raster font: glyph pictures copied out of a glyph sheet, keyed by UTF-16 code unit.
class Font {
 public:
  // Reads the font XML and sheet and registers the font in RastTextField::FONTS (replacing one of the same
  // name); the first font read becomes the default one.
  static Font* Build(const pugi::xml_document& xml, const Picture& sheet);

  std::string name;
  int space = 3;  // blank advance, letter spacing already taken off
  bool caps = false;
  int letter_spacing = 0;
  std::map<char16_t, PicturePtr> glyphs;

  // A new bitmap over the glyph of the unit (shared picture), or a new 5 x 10 yellow block when missing.
  std::shared_ptr<Bitmap> GetChar(char16_t unit) const;
  // The glyph picture without making a display object (nullptr when missing); upper-cases for caps fonts.
  const Picture* Glyph(char16_t unit) const;
  // Width that a unit takes in measuring: its glyph's width or the 5-pixel block (logged like GetChar).
  int MeasureChar(char16_t unit) const;

  static char16_t Upper(char16_t unit);
  static std::u16string Units(const std::string& utf8);
  static std::string Utf8(char16_t unit);

  static constexpr uint32_t MISSING_COLOR = 0xFFFFF000;
  static constexpr int MISSING_W = 5;
  static constexpr int MISSING_H = 10;

 private:
  void LogMissing(char16_t unit) const;
};
