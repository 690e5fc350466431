/*
 * Build copies glyph pictures out of a sheet, lets some characters borrow the glyphs of others,
 * and hands the font to RastTextField::FONTS. Text then reaches the font one UTF-16 unit at a
 * time: Units decodes UTF-8 into such units, MeasureChar gives their widths and GetChar their
 * bitmaps. For caps fonts each look-up goes through Upper first. A missing glyph is logged and
 * stands as a block of fixed size.
 */
#include "sys/fonts/Font.h"

#include <algorithm>
#include <pugixml.hpp>

#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

namespace {
int IntAttr(const pugi::xml_node& n, const char* a) { return n.attribute(a).as_int(0); }
// Advances come from outside: kept within a range that no layout arithmetic can overflow.
int Advance(int v) { return std::clamp(v, -4096, 4096); }
}  // namespace

Font* Font::Build(const pugi::xml_document& xml, const Picture& sheet) {
  auto font = std::make_unique<Font>();
  pugi::xml_node root = xml.child("font");
  pugi::xml_node info = root.child("info");
  font->name = info.attribute("face").value();
  font->caps = std::string(info.attribute("caps").value()) == "true";
  font->letter_spacing = Advance(IntAttr(info, "ls"));
  int space = Advance(IntAttr(info, "space"));
  // A space of 0 counts as not given and becomes 3. With space 4 and letter spacing 1 the stored
  // value is 3.
  font->space = (space == 0 ? 3 : space) - font->letter_spacing;

  for (pugi::xml_node c : root.child("chars").children()) {
    if (c.type() != pugi::node_element) continue;
    int w = IntAttr(c, "width"), h = IntAttr(c, "height");
    // Sizes come from outside: a glyph larger than its sheet is cut to the sheet.
    if (w < 0 || h < 0 || w > sheet.width || h > sheet.height) {
      w = std::max(0, std::min(w, sheet.width));
      h = std::max(0, std::min(h, sheet.height));
    }
    auto pic = std::make_shared<Picture>(w, h, 0);
    pic->CopyPixels(sheet, {IntAttr(c, "x"), IntAttr(c, "y"), w, h}, 0, 0);
    // Keys are single UTF-16 units, so the id is cut to 16 bits; a repeated id replaces the
    // earlier glyph.
    font->glyphs[char16_t(c.attribute("id").as_uint(0) & 0xFFFF)] = pic;
  }

  // The text holds source characters, a dot, then destination characters, up to an optional second
  // dot. "ABC.xyz" makes x, y and z show the glyphs of A, B and C; "ABC.yz" first loses the A, so
  // B serves y and C serves z.
  std::u16string acc = Units(root.child("accords").text().get());
  size_t dot = acc.find(u'.');
  if (!acc.empty() && dot != std::u16string::npos) {
    std::u16string src = acc.substr(0, dot);
    size_t end = acc.find(u'.', dot + 1);
    std::u16string dst = acc.substr(dot + 1, end == std::u16string::npos ? std::u16string::npos : end - dot - 1);
    // Source and destination align at their ends.
    while (src.size() > dst.size()) src.erase(0, 1);
    while (dst.size() > src.size()) dst.erase(0, 1);
    for (size_t i = 0; i < src.size(); ++i) {
      auto it = font->glyphs.find(src[i]);
      // A source without a glyph also takes the glyph away from its destination. Pairs run in
      // order, so a later pair sees what an earlier one changed.
      if (it == font->glyphs.end()) font->glyphs.erase(dst[i]);
      else font->glyphs[dst[i]] = it->second;
    }
  }

  // The raw pointer is taken before the move, which leaves font empty; FONTS owns the object from
  // then on.
  Font* raw = font.get();
  RastTextField::FONTS[raw->name] = std::move(font);
  if (RastTextField::defaultFont.empty()) {
    RastTextField::defaultFont = raw->name;
    Sys::Out("Font " + raw->name + " is default!", "Font");
  }
  Sys::Out("Font " + raw->name + " is inited!", "Font");
  return raw;
}

// The ranges a-z and 0x430-0x44F lie 32 above their capitals, and 0x450-0x45F lie 80 above: 0x451
// becomes 0x401. Other units pass unchanged.
char16_t Font::Upper(char16_t u) {
  if (u >= u'a' && u <= u'z') return char16_t(u - 32);
  if (u >= 0x430 && u <= 0x44F) return char16_t(u - 32);
  if (u >= 0x450 && u <= 0x45F) return char16_t(u - 80);
  return u;
}

const Picture* Font::Glyph(char16_t unit) const {
  if (caps) unit = Upper(unit);
  auto it = glyphs.find(unit);
  return it == glyphs.end() ? nullptr : it->second.get();
}

void Font::LogMissing(char16_t unit) const {
  Sys::Out("No char <" + Utf8(unit) + "> Char Code: " + std::to_string(int(unit)) + " in font " + name, "Font");
}

std::shared_ptr<Bitmap> Font::GetChar(char16_t unit) const {
  char16_t u = caps ? Upper(unit) : unit;
  auto it = glyphs.find(u);
  if (it != glyphs.end()) return std::make_shared<Bitmap>(it->second);
  LogMissing(u);
  return std::make_shared<Bitmap>(std::make_shared<Picture>(MISSING_W, MISSING_H, MISSING_COLOR));
}

// The width must match the picture GetChar returns, the missing block included, or measured and
// drawn text would differ.
int Font::MeasureChar(char16_t unit) const {
  if (const Picture* g = Glyph(unit)) return g->width;
  LogMissing(caps ? Upper(unit) : unit);
  return MISSING_W;
}

// Decoding does not stop on bad input: a byte that starts no full sequence becomes one U+FFFD, and
// reading goes on at the next byte.
std::u16string Font::Units(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0xFFFD;
    // n is the number of continuation bytes the first byte announces: 0xD0 gives 1, 0xE2 gives 2,
    // 0xF0 gives 3, and a stray 0x80 gives -1.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n == 0) {
      cp = c;
      i += 1;
    } else if (n < 0 || i + n >= s.size()) {
      i += 1;
    } else {
      // The mask keeps the payload bits of the first byte. For D0 90 that is 0x10; shifted by 6
      // and joined with the 0x10 of the second byte it gives 0x410.
      uint32_t v = c & (0x3F >> n);
      bool ok = true;
      for (int k = 1; k <= n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
          ok = false;
          break;
        }
        v = (v << 6) | (cc & 0x3F);
      }
      if (ok) {
        cp = v;
        i += n + 1;
      } else {
        i += 1;
      }
    }
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      // Four bytes can encode values above 0x10FFFF, which have no UTF-16 form.
      out.push_back(cp > 0x10FFFF ? u'\uFFFD' : char16_t(cp));
    }
  }
  return out;
}

std::string Font::Utf8(char16_t u) {
  if (u >= 0xD800 && u <= 0xDFFF) return "?";  // a lone surrogate has no UTF-8 form
  std::string s;
  if (u < 0x80) {
    s += char(u);
  } else if (u < 0x800) {
    // 0x410 gives the bytes D0 90. One unit needs at most three bytes.
    s += char(0xC0 | (u >> 6));
    s += char(0x80 | (u & 0x3F));
  } else {
    s += char(0xE0 | (u >> 12));
    s += char(0x80 | ((u >> 6) & 0x3F));
    s += char(0x80 | (u & 0x3F));
  }
  return s;
}
