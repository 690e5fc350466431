/*
 * Settles on one language code, then reads the XML files of the language folder into a single
 * phrase map holding that language's texts, which Go and Ro read. Until SetLaguage has run the map
 * is empty and Go hands back its key. BigGo goes round the map and opens big.xml at each call,
 * using the same current code.
 */
#include "sys/Lan.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "platform/device/Device.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

std::map<std::string, std::string> Lan::table_;
std::string Lan::current_ = "en";

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string XmlText(const pugi::xml_node& n) {
  std::ostringstream out;
  n.print(out, "", pugi::format_raw);
  return out.str();
}
}  // namespace

void Lan::ResetForTests() {
  table_.clear();
  current_ = "en";
}

std::string Lan::Folder() {
  std::string app = Sys::disk ? Sys::disk->folder_app : Device::Facts().folder_app;
  std::string pack = Sys::connector ? Sys::connector->LanguagesPackFolder() : "strings/";
  return app + pack;
}

void Lan::SetLaguage(const std::string& force) {
  SysSettingsSaver* settings = Sys::settings;
  std::string code = "auto";
  if (settings) {
    if (!force.empty()) settings->language = force;
    code = settings->language;
  } else if (!force.empty()) {
    code = force;
  }
  // "auto" is resolved before the check against the supported list, so a device language outside
  // that list also falls back to its first entry: "fr" with {"en", "ru"} gives "en".
  if (code == "auto") code = Device::Facts().language;
  std::vector<std::string> supported = Sys::connector ? Sys::connector->SupportedLanguages() : std::vector<std::string>{"en"};
  if (std::find(supported.begin(), supported.end(), code) == supported.end() && !supported.empty()) code = supported[0];
  // Set before Rebuild, which picks each phrase's child element by this code.
  current_ = code;
  // The settings keep the concrete code from now on, never "auto" again.
  if (settings) settings->language = code;
  Rebuild();
  Sys::Out(Upper(code), "Lan", true);
  if (settings) settings->Save();
}

void Lan::Rebuild() {
  table_.clear();
  if (!Sys::disk) return;
  FileTable files = Sys::disk->helper.FilesToObject(Folder(), FileTypeDisk::XML_FILE_TYPE, false);
  for (const auto& [key, content] : files) {
    // Left out of the table because BigGo reads it on demand.
    if (key == "big") continue;
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_string(content.text.c_str());
    if (!ok) {
      Sys::ErrorCatcher(SysError::Make(ok.description(), "XmlParseError"), "LanGo XML file " + key + " does not parse. ",
                        "LanGo");
      continue;
    }
    pugi::xml_node root = doc.document_element();
    std::string pre = root.attribute("pre").value();
    for (pugi::xml_node line : root.children()) {
      if (line.type() != pugi::node_element) continue;
      pugi::xml_attribute frase = line.attribute("frase");
      if (!frase) {
        Sys::ErrorCatcher(SysError::Make("line without frase"), "LanGo XML reading file error. \n" + XmlText(line),
                          "LanGo");
        continue;
      }
      // Only the frase goes through Disk::Lower; the file's prefix stays as written, and Go looks
      // keys up unchanged. A repeated key overwrites the earlier text, and a line without the
      // current language stores "", which Go then returns instead of the key.
      table_[pre + Disk::Lower(frase.value())] = line.child(current_.c_str()).text().get();
    }
  }
}

std::string Lan::Go(const std::string& key) {
  auto it = table_.find(key);
  return it == table_.end() ? key : it->second;
}

// Replaces the first '*' only. The insert is looked up too, so one that is no phrase key goes in
// as it stands: "Level *" with "7" gives "Level 7" when neither is in the table.
std::string Lan::Ro(const std::string& key, const std::string& swtch) {
  std::string text = Go(key);
  size_t star = text.find('*');
  if (star == std::string::npos) return text;
  return text.substr(0, star) + Go(swtch) + text.substr(star + 1);
}

// Matches frase exactly, case included. A missing or empty file or an unmatched name gives "", a
// file that does not parse gives the name, and of several matches the last one that has the
// current language wins.
std::string Lan::BigGo(const std::string& name) {
  if (!Sys::disk) return "";
  std::string text = Sys::disk->OpenStringFile(Folder() + "/big.xml");
  if (text.empty()) return "";
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) return name;
  std::string found;
  for (pugi::xml_node line : doc.document_element().children()) {
    if (line.type() != pugi::node_element || name != line.attribute("frase").value()) continue;
    pugi::xml_node lang = line.child(current_.c_str());
    if (lang) found = lang.text().get();
  }
  return found;
}
