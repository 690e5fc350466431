#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "sys/fonts/Font.h"
#include "sys/fonts/RastFontStyle.h"

// A piece of raster text: a sprite whose children are glyph bitmaps, laid out on one line or wrapped to a
// width. Counts UTF-16 code units, as the fonts key their glyphs.
class RastTextField : public DisplayContainer {
 public:
  static std::map<std::string, std::unique_ptr<Font>> FONTS;
  static std::string defaultFont;
  static bool USE_LANGO;  // set by the screen scales; from then on new texts are looked up as phrase keys

  explicit RastTextField(const std::string& text = "", double width = 0, double height = 0,
                         const RastFontStyle& style = RastFontStyle());
  static std::shared_ptr<RastTextField> Make(const std::string& text = "", double width = 0, double height = 0,
                                             const RastFontStyle& style = RastFontStyle());
  // The same, taking the text as it stands (outside text, such as a web page's, is no phrase key).
  static std::shared_ptr<RastTextField> MakeVerbatim(const std::string& text, double width,
                                                     const RastFontStyle& style = RastFontStyle());

  RastFontStyle style;
  double width_limit = 0;
  double height_value = 0;  // kept, not used by the layout

  // Replaces the glyphs by the text on one line, without wrapping and without phrase look-up.
  void Text(const std::string& text);
  const std::string& GetText() const { return text_; }

  // Size of the laid-out glyphs from the field's origin (right-most and lowest glyph edges).
  int TextWidth() const { return right_; }
  int TextHeight() const { return bottom_; }
  int CursorX() const { return cx_; }
  int CursorY() const { return cy_; }

  // The glyphs composed on the CPU with their tints, at the field's own scale of 1: a picture of
  // TextWidth() x TextHeight(). Gives the same pixels everywhere.
  PicturePtr Compose() const;

  static void ResetForTests();

 private:
  const Font* font_ = nullptr;
  std::string text_;
  int cx_ = 0, cy_ = 0;
  int right_ = 0, bottom_ = 0;

  void Clear();
  void NewLine();
  void LayUnits(const std::u16string& units);
  void Wrapped(const std::u16string& units);
};
