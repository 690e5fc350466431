/*
 * Lays text out as glyph bitmaps that become children of the field. The constructor looks the font
 * up in the shared FONTS table, then hands the UTF-16 units to LayUnits or, with a width limit of
 * 1 or more, to Wrapped, which chooses the breaks and feeds LayUnits word by word. They share one
 * cursor (cx_, cy_), and LayUnits widens right_ and bottom_, from which NewLine places the next
 * line and Compose sizes its picture. A font must be in FONTS before the field is made, or the
 * field stays without glyphs.
 */
#include "sys/fonts/RastTextField.h"

#include <algorithm>

#include "sys/Lan.h"
#include "sys/Sys.h"

std::map<std::string, std::unique_ptr<Font>> RastTextField::FONTS;
std::string RastTextField::defaultFont;
bool RastTextField::USE_LANGO = false;

void RastTextField::ResetForTests() {
  FONTS.clear();
  defaultFont.clear();
  USE_LANGO = false;
}

std::shared_ptr<RastTextField> RastTextField::Make(const std::string& text, double width, double height,
                                                   const RastFontStyle& style) {
  return std::make_shared<RastTextField>(text, width, height, style);
}

std::shared_ptr<RastTextField> RastTextField::MakeVerbatim(const std::string& text, double width,
                                                           const RastFontStyle& style) {
  const bool lango = USE_LANGO;
  // The constructor reads the static switch, so it is turned off for this one construction and
  // then put back.
  USE_LANGO = false;
  auto f = std::make_shared<RastTextField>(text, width, 0, style);
  USE_LANGO = lango;
  return f;
}

RastTextField::RastTextField(const std::string& text, double width, double height, const RastFontStyle& st)
    : style(st), width_limit(width), height_value(height) {
  text_ = USE_LANGO ? Lan::Go(text) : text;
  auto it = FONTS.find(style.font);
  if (it == FONTS.end()) {
    Sys::Out("Cant build line no font like: " + style.font, "RastTextField", true);
    return;
  }
  font_ = it->second.get();
  std::u16string units = Font::Units(text_);
  if (width_limit < 1) LayUnits(units);
  else Wrapped(units);
}

void RastTextField::Clear() {
  RemoveChildren();
  cx_ = cy_ = 0;
  right_ = bottom_ = 0;
}

void RastTextField::Text(const std::string& text) {
  text_ = text;
  Clear();
  if (!font_) return;
  // A font read again (the baker does) replaces the one this field was made with.
  auto it = FONTS.find(style.font);
  font_ = it == FONTS.end() ? nullptr : it->second.get();
  if (!font_) return;
  LayUnits(Font::Units(text));
}

void RastTextField::NewLine() {
  // The next line starts below the lowest glyph so far: with glyphs 10 high and interligne 2,
  // lines begin at 0, 12 and 24. A second feed in a row adds no height, because no glyph has moved
  // bottom_.
  cy_ = bottom_ + style.interligne;
  cx_ = 0;
}

void RastTextField::LayUnits(const std::u16string& units) {
  for (char16_t u : units) {
    // Skipping low surrogates makes a surrogate pair ask for one glyph, by its first half; a byte
    // order mark takes no room.
    if (u == 0 || u == 0xFEFF || (u >= 0xDC00 && u <= 0xDFFF)) continue;
    if (u == u' ') {
      cx_ += font_->space;
    } else if (u == u'\n') {
      NewLine();
    } else if (u == u'\r') {
      cx_ = 0;
    } else {
      std::shared_ptr<Bitmap> g = font_->GetChar(u);
      if (style.color_use) g->color_transform = style.ctt;
      g->x = cx_;
      g->y = cy_;
      int w = g->picture ? g->picture->width : 0;
      int h = g->picture ? g->picture->height : 0;
      AddChild(g);
      right_ = std::max(right_, cx_ + w);
      bottom_ = std::max(bottom_, cy_ + h);
      // The advance includes the spacing after the glyph, while right_ stops at the glyph's edge,
      // so TextWidth has no trailing gap.
      cx_ += w + style.traking + font_->letter_spacing;
    }
  }
}

void RastTextField::Wrapped(const std::u16string& units) {
  cx_ = cy_ = 0;
  size_t start = 0;
  bool first = true;
  while (true) {
    size_t blank = units.find(u' ', start);
    // Words end at blanks alone; a line feed stays inside its word and is obeyed by LayUnits.
    std::u16string word = units.substr(start, blank == std::u16string::npos ? std::u16string::npos : blank - start);
    int w = 0;
    bool has_lf = false;
    for (char16_t u : word) {
      if (u == u'\n') {
        has_lf = true;
        continue;
      }
      // Measured with the same advance as LayUnits uses, so the two must change together.
      w += font_->MeasureChar(u) + style.traking + font_->letter_spacing;
    }
    if (cx_ + w <= width_limit) {
      if (!first) cx_ += font_->space;
    } else {
      // The blank before a word moved to a new line is dropped. A word wider than the limit is not
      // split and runs past it.
      NewLine();
    }
    first = false;
    LayUnits(word);
    // After a word with a feed inside, the next word starts a new line too: "a\nb c" gives three
    // lines. A word ending in the feed leaves cx_ at 0 and needs no further break.
    if (has_lf && cx_ > 0) NewLine();
    if (blank == std::u16string::npos) break;
    start = blank + 1;
  }
}

PicturePtr RastTextField::Compose() const {
  auto pic = std::make_shared<Picture>(right_, bottom_, 0);
  for (const DisplayObjectPtr& c : Children()) {
    auto* b = dynamic_cast<Bitmap*>(c.get());
    if (!b || !b->picture) continue;
    bool tinted = style.color_use;
    pic->Draw(*b->picture, int(b->x), int(b->y), tinted ? &style.ctt : nullptr);
  }
  return pic;
}
