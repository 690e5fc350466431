#include "sys/fonts/FontLauncher.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "platform/files/FileSystem.h"
#include "sys/Connector.h"
#include "sys/AtlasMaker.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/fonts/Font.h"
#include "platform/gfx/PngEncoder.h"

namespace {
std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
  return s;
}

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
  for (const auto& [code, pic] : glyphs) packer.DrawBitmapData(pic, std::to_string(code));
  packer.Pack();
  std::vector<std::pair<int, IntRect>> out;
  for (const AtlasPacker::Entry& e : packer.entries)
    out.push_back({std::stoi(e.name), {e.x, e.y, e.picture->width, e.picture->height}});
  *w = packer.pages.empty() ? 0 : packer.pages[0].width;
  *h = packer.pages.empty() ? 0 : packer.pages[0].height;
  return out;
}
}  // namespace

FontLauncher::FontLauncher(bool launch) {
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

bool FontLauncher::ReadFont(const std::string& name, bool fresh) {
  std::string folder = Sys::connector ? Sys::connector->FontsFolder() : "textures/fonts/";
  XmlDoc xml;
  PicturePtr sheet;
  if (Sys::disk) {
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

void FontLauncher::ResetSettings() {
  caps = false;
  accords.clear();
  letter_spacing = 1;
  space = 3;
}

void FontLauncher::ReadCss(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    std::string key = line.substr(0, eq);
    size_t next = line.find('=', eq + 1);
    std::string value = line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
    if (key == "caps") caps = value == "true";
    else if (key == "accords") accords = value;
    else if (key == "letter_spacing") letter_spacing = WholeNumber(value);
    else if (key == "space") space = WholeNumber(value);
  }
}

void FontLauncher::GenerateFonts() {
  Sys::Out("Converting all mc to bitmaps", "FontLauncher");
  // Clips of the authoring tool are not part of this build's cold material: the font stage runs at once.
  std::vector<std::string> fonts = Sys::connector ? Sys::connector->ActiveFonts() : std::vector<std::string>{};
  for (const std::string& name : fonts) BakeFont(name);
}

void FontLauncher::BakeFont(const std::string& name) {
  ResetSettings();
  Sys::Out("Cold font " + name, "FontLauncher");
  if (!Sys::disk || !Sys::connector) return;
  std::string dev = Sys::disk->folder_dev.empty() ? Sys::connector->DevFolder() : Sys::disk->folder_dev;
  std::string folder = dev + Sys::connector->ColdFonts() + name + "/";
  std::map<int, PicturePtr> glyphs;

  if (FileSystem::IsFile(folder + "pre.xml") && FileSystem::IsFile(folder + "pre.png")) {
    pugi::xml_document pre;
    PicturePtr sheet = Sys::disk->OpenPng(folder + "pre.png");
    std::string text = Sys::disk->OpenStringFile(folder + "pre.xml");
    if (sheet && pre.load_string(text.c_str())) {
      for (pugi::xml_node c : pre.child("pre").children("char")) {
        int w = std::clamp(c.attribute("w").as_int(0), 0, sheet->width);
        int h = std::clamp(c.attribute("h").as_int(0), 0, sheet->height);
        auto pic = std::make_shared<Picture>(w, h, 0);
        pic->CopyPixels(*sheet, {c.attribute("x").as_int(0), c.attribute("y").as_int(0), w, h}, 0, 0);
        glyphs[c.attribute("id").as_int(0)] = pic;
      }
    } else {
      Sys::ErrorCatcher(SysError::Make("pre.xml or pre.png unreadable"), "Cold font " + name + ". ", "FontLauncher");
    }
  }
  if (FileSystem::IsFile(folder + "css.txt")) ReadCss(Sys::disk->OpenStringFile(folder + "css.txt"));

  if (FileSystem::IsDir(folder)) {
    for (const std::string& entry : FileSystem::List(folder)) {
      if (Disk::Lower(FileSystem::Extension(entry)) != "png") continue;
      std::string base = entry.substr(0, entry.find('.'));
      if (base == "css" || base == "pre") continue;
      std::u16string units = Font::Units(base);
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
  Picture sheet(std::max(1, sheet_w), std::max(1, sheet_h), 0);  // a PNG has at least one pixel
  for (const auto& [code, r] : places) {
    pugi::xml_node c = chars.append_child("char");
    c.append_attribute("id") = code;
    c.append_attribute("x") = r.x;
    c.append_attribute("y") = r.y;
    c.append_attribute("width") = r.width;
    c.append_attribute("height") = r.height;
    sheet.CopyPixels(*glyphs[code], {0, 0, r.width, r.height}, r.x, r.y);
  }
  root.append_child("kernings").text() = "ha-ha..";
  std::ostringstream xml;
  doc.save(xml, "  ", pugi::format_indent, pugi::encoding_utf8);
  std::string png = PngEncoder::Encode(sheet);

  for (const std::string& out : SplitComma(Sys::connector->ReadyFontsSaveFolder())) {
    Sys::disk->SaveStringFile(xml.str(), dev + out + name + ".xml");
    Sys::disk->SaveBA(png, dev + out + name + ".png");
  }
  ReadFont(name, true);
}
