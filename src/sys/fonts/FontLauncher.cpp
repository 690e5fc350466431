/*
 * The constructor reads the active fonts, one ReadFont call each, and so registers them through
 * Font::Build. GenerateFonts bakes them in developer mode: ClipStage packs each clip into pre.xml
 * and pre.png, and only when the clips are loaded does FontStage call BakeFont for each active
 * font. BakeFont joins those glyphs with single PNG files and the settings of css.txt, writes the
 * finished XML and sheet, and reads them back. The settings live in members, so they are reset
 * before each font.
 */
#include "sys/fonts/FontLauncher.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/ClipFile.h"
#include "platform/files/FileSystem.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/AtlasMaker.h"
#include "sys/ClipLoader.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"
#include "sys/fonts/Font.h"

namespace {
std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
  return s;
}

// Empty parts are dropped: "a,,b" gives a and b, and an empty text gives an empty list.
std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t c = s.find(',', start);
    std::string part = s.substr(start, c == std::string::npos ? std::string::npos : c - start);
    if (!part.empty()) out.push_back(part);
    if (c == std::string::npos) break;
    start = c + 1;
  }
  return out;
}

// A whole number as the bake settings and glyph names write it; anything else is 0.
int WholeNumber(const std::string& s, bool* ok = nullptr) {
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  // At most nine digits are accepted, so v cannot overflow an int. "+7" gives 7 and "-12" gives
  // -12, while "12a" and a lone sign give 0 with ok set to false.
  if (i >= s.size() || s.size() - i > 9) {
    if (ok) *ok = false;
    return 0;
  }
  int v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') {
      if (ok) *ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
  }
  if (ok) *ok = true;
  return neg ? -v : v;
}

// The glyphs packed as the atlas maker packs, in rows of 256, on one sheet however tall.
std::vector<std::pair<int, IntRect>> Pack(const std::map<int, PicturePtr>& glyphs, int size, int* w, int* h) {
  AtlasMaker packer(size, 1, 1 << 30);
  // The packer knows its entries by text, so each code travels as a decimal name and is turned
  // back into a number afterwards.
  for (const auto& [code, pic] : glyphs) packer.DrawBitmapData(pic, std::to_string(code));
  packer.Pack();
  std::vector<std::pair<int, IntRect>> out;
  for (const AtlasPacker::Entry& e : packer.entries)
    out.push_back({std::stoi(e.name), {e.x, e.y, e.picture->width, e.picture->height}});
  *w = packer.pages.empty() ? 0 : packer.pages[0].width;
  *h = packer.pages.empty() ? 0 : packer.pages[0].height;
  return out;
}

// The packed glyphs drawn into one transparent sheet (a PNG has at least one pixel).
Picture Sheet(const std::map<int, PicturePtr>& glyphs, const std::vector<std::pair<int, IntRect>>& places, int w,
              int h) {
  Picture sheet(std::max(1, w), std::max(1, h), 0);
  // at() throws for an unknown code, so places must come from packing this same glyph map.
  for (const auto& [code, r] : places) sheet.CopyPixels(*glyphs.at(code), {0, 0, r.width, r.height}, r.x, r.y);
  return sheet;
}

std::string Indented(const pugi::xml_document& doc) {
  std::ostringstream xml;
  doc.save(xml, "  ", pugi::format_indent, pugi::encoding_utf8);
  return xml.str();
}

std::string DevFolder() {
  if (!Sys::disk) return "";
  std::string f = Sys::disk->folder_dev;
  // Callers append folder names directly, so the closing slash is added here. An empty result
  // means there is no developer folder.
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}
}  // namespace

FontLauncher::FontLauncher(bool launch) {
  // Without launch no font is read, which leaves an object that can still be used for baking.
  if (!launch) return;
  std::vector<std::string> fonts = Sys::connector ? Sys::connector->ActiveFonts() : std::vector<std::string>{};
  if (fonts.empty()) {
    Sys::Out("No fonts to init", "FontLauncher");
    return;
  }
  Sys::Out("Initing fonts: " + Join(fonts), "FontLauncher");
  for (const std::string& name : fonts) {
    Sys::Out("Reading font: " + name, "FontLauncher");
    ReadFont(name);
  }
}

// Returns true only when the XML has a "font" root and the sheet opened; otherwise nothing is
// registered and a font already in FONTS stays. fresh opens the PNG by its full path, which
// BakeFont needs for a sheet it has just rewritten.
bool FontLauncher::ReadFont(const std::string& name, bool fresh) {
  std::string folder = Sys::connector ? Sys::connector->FontsFolder() : "textures/fonts/";
  XmlDoc xml;
  PicturePtr sheet;
  if (Sys::disk) {
    // The exception is caught here so that one broken description does not end the constructor's
    // loop over the other fonts.
    try {
      xml = Sys::disk->OpenXml(folder + name + ".xml");
    } catch (const XmlParseError& e) {
      Sys::ErrorCatcher(SysError::Of(e, "XmlParseError"), "Font XML error. ", "FontLauncher");
    }
    // The sheet is only asked for beside a font description, so a missing font leaves the cache alone.
    if (xml && xml->child("font"))
      sheet = fresh ? Sys::disk->OpenPng(Sys::disk->folder_app + folder + name + ".png")
                    : Sys::disk->OpenPicture(folder + name + ".png");
  }
  if (!xml || !xml->child("font") || !sheet) {
    Sys::Out("Font " + name + " DNE!", "FontLauncher");
    return false;
  }
  Font::Build(*xml, *sheet);
  return true;
}

// These values hold for a font without css.txt and for keys its css.txt leaves out, since ReadCss
// changes only what it finds.
void FontLauncher::ResetSettings() {
  caps = false;
  accords.clear();
  letter_spacing = 1;
  space = 3;
}

// Takes one key=value pair per line and skips lines without a key. Blanks are not trimmed, so
// "caps = true" matches no key.
void FontLauncher::ReadCss(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // With Windows line ends the carriage return would stay in the value, and "true" would no
    // longer compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    std::string key = line.substr(0, eq);
    size_t next = line.find('=', eq + 1);
    // The value ends at a second equals sign: "space=4=x" gives 4.
    std::string value = line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
    if (key == "caps") caps = value == "true";
    else if (key == "accords") accords = value;
    else if (key == "letter_spacing") letter_spacing = WholeNumber(value);
    else if (key == "space") space = WholeNumber(value);
  }
}

// A single character stands for itself, and of two the second counts, so "A" and "_A" both give
// 65. Longer labels are read as numbers: "1040" gives 1040. Two digits still count as characters,
// so "65" gives 53, the code of 5. Labels that are no number, and negative ones, give 0.
int FontLauncher::LabelCode(const std::string& label) {
  std::u16string units = Font::Units(label);
  if (units.size() == 1) return units[0];
  if (units.size() == 2) return units[1];
  return std::max(0, WholeNumber(label));
}

void FontLauncher::ClipStage(const ClipFile& clip) {
  std::map<int, PicturePtr> glyphs;
  // From the last frame back to the first, so that of two frames naming one character the lower wins.
  for (size_t i = clip.frames.size(); i-- > 0;) {
    const ClipFrame& f = clip.frames[i];
    if (f.label.empty()) {
      Sys::Out("Frame " + std::to_string(i + 1) + " of " + clip.name + " has no label, left out", "FontLauncher");
      continue;
    }
    // Fractional sizes are cut down to whole pixels, so a frame less than one pixel wide or high
    // gives no glyph.
    int w = int(f.width), h = int(f.height);
    if (w <= 0 || h <= 0) continue;
    auto pic = std::make_shared<Picture>(w, h, 0);
    // A frame without a picture still gives a transparent glyph of its size, so the character
    // keeps its width.
    if (f.picture) pic->CopyPixels(*f.picture, {0, 0, w, h}, 0, 0);
    glyphs[LabelCode(f.label)] = pic;
  }
  int sheet_w = 0, sheet_h = 0;
  std::vector<std::pair<int, IntRect>> places = Pack(glyphs, 256, &sheet_w, &sheet_h);
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("pre");
  for (const auto& [code, r] : places) {
    pugi::xml_node c = root.append_child("char");
    c.append_attribute("id") = code;
    c.append_attribute("x") = r.x;
    c.append_attribute("y") = r.y;
    c.append_attribute("w") = r.width;
    c.append_attribute("h") = r.height;
  }
  // The closing slash is cut first so that Parent climbs from the clip's folder to the font's
  // folder, where BakeFont looks for the two pre files.
  const std::string font_folder = FileSystem::Parent(clip.folder.substr(0, clip.folder.size() - 1)) + "/";
  Sys::disk->SaveStringFile(Indented(doc), font_folder + "pre.xml");
  Sys::disk->SaveBA(PngEncoder::Encode(Sheet(glyphs, places, sheet_w, sheet_h)), font_folder + "pre.png");
}

void FontLauncher::GenerateFonts() {
  if (!Sys::DEBUG || !Sys::disk || !Sys::connector || DevFolder().empty()) {
    Sys::Out("Font baking runs in developer mode only", "FontLauncher");
    return;
  }
  Sys::Out("Converting all mc to bitmaps", "FontLauncher");
  const std::string cold = DevFolder() + Sys::connector->ColdFonts();
  std::vector<std::string> clips;
  for (const std::string& font : FileSystem::List(cold))
    if (FileSystem::IsDir(cold + font))
      for (const std::string& c : ClipLoader::ClipsIn(cold + font, "FontLauncher")) clips.push_back(c);
  // With no clips to convert, the fonts are baked straight from the pre files and single pictures
  // already on disk.
  if (clips.empty()) {
    FontStage();
    return;
  }
  // The callback shares ownership of a copy, so FontStage has a live object even if this launcher
  // is gone when loading ends.
  auto baker = std::make_shared<FontLauncher>(*this);
  ClipLoader::Load(clips, "FontLauncher", &FontLauncher::ClipStage,
                   [baker](const ClipLoader::Clips&) { baker->FontStage(); });
}

void FontLauncher::FontStage() {
  std::vector<std::string> fonts = Sys::connector ? Sys::connector->ActiveFonts() : std::vector<std::string>{};
  for (const std::string& name : fonts) BakeFont(name);
  // The font test runs after all fonts are baked and read back.
  SysServices::services.font_test();
}

void FontLauncher::BakeFont(const std::string& name) {
  // Without this reset the settings of the font baked before would carry over to this one.
  ResetSettings();
  Sys::Out("Cold font " + name, "FontLauncher");
  if (!Sys::disk || !Sys::connector) return;
  const std::string dev = DevFolder();
  std::string folder = dev + Sys::connector->ColdFonts() + name + "/";
  // Glyphs are collected by character code, the pre sheet first and the single PNG files after it,
  // so a single picture replaces the sheet's glyph for the same code.
  std::map<int, PicturePtr> glyphs;

  if (FileSystem::IsFile(folder + "pre.xml") && FileSystem::IsFile(folder + "pre.png")) {
    pugi::xml_document pre;
    PicturePtr sheet = Sys::disk->OpenPng(folder + "pre.png");
    std::string text = Sys::disk->OpenStringFile(folder + "pre.xml");
    if (sheet && pre.load_string(text.c_str())) {
      for (pugi::xml_node c : pre.child("pre").children("char")) {
        // Sizes are held to the sheet, so a wrong number in pre.xml cannot ask for a huge or
        // negative picture.
        int w = std::clamp(c.attribute("w").as_int(0), 0, sheet->width);
        int h = std::clamp(c.attribute("h").as_int(0), 0, sheet->height);
        auto pic = std::make_shared<Picture>(w, h, 0);
        pic->CopyPixels(*sheet, {c.attribute("x").as_int(0), c.attribute("y").as_int(0), w, h}, 0, 0);
        glyphs[c.attribute("id").as_int(0)] = pic;
      }
    } else {
      // Baking goes on after this report with whatever single pictures the folder holds.
      Sys::ErrorCatcher(SysError::Make("pre.xml or pre.png unreadable"), "Cold font " + name + ". ", "FontLauncher");
    }
  }
  if (FileSystem::IsFile(folder + "css.txt")) ReadCss(Sys::disk->OpenStringFile(folder + "css.txt"));

  if (FileSystem::IsDir(folder)) {
    for (const std::string& entry : FileSystem::List(folder)) {
      if (Disk::Lower(FileSystem::Extension(entry)) != "png") continue;
      std::string base = entry.substr(0, entry.find('.'));
      // These names belong to the baking files: pre.png is the whole sheet and must not become a
      // glyph.
      if (base == "css" || base == "pre") continue;
      std::u16string units = Font::Units(base);
      // "A.png" gives 65 and "1040.png" gives 1040. Unlike in LabelCode, a name of two characters
      // is read as a number, so "65.png" gives 65. A name that is neither one character nor a
      // number falls on code 0.
      int code = units.size() == 1 ? int(units[0]) : WholeNumber(base);
      if (code < 0) code = 0;
      PicturePtr pic = Sys::disk->OpenPng(folder + entry);
      if (pic) glyphs[code] = pic;
    }
  }

  Sys::Out("Ready font " + name + " is uploading to main folder!", "FontLauncher");
  int sheet_w = 0, sheet_h = 0;
  std::vector<std::pair<int, IntRect>> places = Pack(glyphs, 256, &sheet_w, &sheet_h);

  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("font");
  // Font::Build reads back face, space, ls and caps by these names, so a change here must be made
  // there too.
  pugi::xml_node info = root.append_child("info");
  info.append_attribute("face") = name.c_str();
  info.append_attribute("size") = "0";
  info.append_attribute("space") = space;
  info.append_attribute("ls") = letter_spacing;
  info.append_attribute("caps") = caps ? "true" : "false";
  root.append_child("pages").text() =
      ("ohhh man... it is not full supported bitmap font. But if you whant use " + name + ".png").c_str();
  root.append_child("accords").text() = accords.c_str();
  pugi::xml_node chars = root.append_child("chars");
  for (const auto& [code, r] : places) {
    pugi::xml_node c = chars.append_child("char");
    c.append_attribute("id") = code;
    c.append_attribute("x") = r.x;
    c.append_attribute("y") = r.y;
    // The finished font spells out width and height, as Font::Build expects, while pre.xml uses w
    // and h.
    c.append_attribute("width") = r.width;
    c.append_attribute("height") = r.height;
  }
  // Font::Build reads neither this element nor "pages"; they do not affect the loaded font.
  root.append_child("kernings").text() = "ha-ha..";
  const std::string xml = Indented(doc);
  const std::string png = PngEncoder::Encode(Sheet(glyphs, places, sheet_w, sheet_h));

  // The build folders, and the folder this run reads its fonts from, so that the new fonts are the ones
  // read back below (and at the next start).
  std::vector<std::string> outs;
  // Each folder in the list must end with a slash, because the file name is appended directly
  // below.
  for (const std::string& out : SplitComma(Sys::connector->ReadyFontsSaveFolder())) outs.push_back(dev + out);
  const std::string app_fonts = Sys::disk->folder_app + Sys::connector->FontsFolder();
  // Paths are compared in resolved form, so that "a/../fonts/" and "fonts/" count as one folder
  // and the files are not written there twice. The error code form keeps file system errors from
  // throwing.
  auto same = [&](const std::string& a) {
    std::error_code ec;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(app_fonts, ec);
  };
  if (std::none_of(outs.begin(), outs.end(), same)) outs.push_back(app_fonts);
  for (const std::string& out : outs) {
    Sys::disk->SaveStringFile(xml, out + name + ".xml");
    Sys::disk->SaveBA(png, out + name + ".png");
  }
  // Replaces the registered font of this name, so the new glyphs are in use without a restart.
  ReadFont(name, true);
}
