/*
 * The constructor reads the skeleton and pattern tables, empties Unit::Bitmaps and runs LoadUnit
 * on each definition. LoadUnit looks for numbered skin files, then for a wide sheet of cells, and
 * hands each picture to PushSkin, which stores it whole or as the pieces cut by MakeFromPattern
 * and MakeFromSkeleton. u.skins ties the steps together: it starts at -1, rises by one per
 * picture, and gives both the picture keys and the next file name.
 */
#include "sys/floppy/UnitsBitmaps.h"

#include <pugixml.hpp>

#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/MakeFromPattern.h"
#include "sys/floppy/MakeFromSkeleton.h"

namespace {
// Name and folder become part of a file path, so separators and ".." are refused to keep it within
// the skins folder.
bool Plain(const std::string& n) {
  return n.find('/') == std::string::npos && n.find('\\') == std::string::npos && n.find("..") == std::string::npos;
}

PicturePtr Skin(const std::string& path) {
  if (!Sys::disk || !FileSystem::IsFile(path)) return nullptr;
  PicturePtr p = Sys::disk->OpenPng(path);
  if (!p || p->Empty()) return nullptr;
  return p;
}

void Merge(const std::map<std::string, PicturePtr>& pics) {
  for (const auto& [k, p] : pics) Unit::Bitmaps[k] = p;
}

constexpr long kMaxUnitCells = 4096;
}  // namespace

XmlTable UnitsBitmaps::ReadXmlFolder(const std::string& folder) {
  XmlTable out;
  if (!Sys::disk) return out;
  for (const std::string& path : Sys::disk->GetAllFilesInDirAndSubDir(folder, "xml")) {
    std::string text = Sys::disk->OpenStringFile(path);
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
      Sys::ErrorCatcher(SysError::Of(std::runtime_error(std::string(r.description()) + " in " + path), "XmlError"),
                        "Unit picture XML error", "UnitsBitmaps");
      continue;
    }
    std::string stem = FileSystem::FileName(path);
    // Only the extension goes: a dotted name ("car.v2.xml") keeps its own key.
    size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.erase(dot);
    // The key holds no folder, so of two files with the same stem in different subfolders the
    // later one listed stays.
    out[stem] = doc;
  }
  return out;
}

void UnitsBitmaps::PushSkin(Unit& u, const Picture& pic, const XmlTable& patterns, const XmlTable& skeletons) {
  // This comes before the cutting because both makers build their keys from u.skins; the first
  // picture thus gets index 0.
  ++u.skins;
  bool cut = false;
  if (!u.pattern.empty()) {
    // The flag is set even when the table lacks the pattern; the skin is then not stored whole.
    cut = true;
    auto it = patterns.find(u.pattern);
    if (it != patterns.end()) Merge(MakeFromPattern(u, pic, it->second->document_element()).pics);
  }
  // A unit with a pattern can also have a skeleton; where both give the same key, the skeleton's
  // picture replaces the other.
  if (u.visual_type == UnitVisualType::SKELETON) {
    cut = true;
    auto it = skeletons.find(u.type);
    if (it != skeletons.end()) Merge(MakeFromSkeleton(u, pic, it->second->document_element()).pics);
  }
  if (!cut) Unit::Bitmaps[u.name + "_" + std::to_string(u.skins)] = pic.Clone();
  // These defaults follow the cutting so that sizes from a pattern or skeleton come first. The
  // size must be settled before the pivot: a width of 25 gives a pivot_x of 12.5.
  if (u.width == 0) u.width = pic.width;
  if (u.height == 0) u.height = pic.height;
  if (u.pivot_x == 0) u.pivot_x = u.width / 2.0;
  if (u.pivot_y == 0) u.pivot_y = u.height / 2.0;
}

void UnitsBitmaps::LoadUnit(Unit& u, const XmlTable& patterns, const XmlTable& skeletons) {
  u.skins = -1;
  if (!Sys::disk) return;
  if (!Plain(u.name) || !Plain(u.folder)) {
    Sys::ErrorCatcher(SysError::Of(std::runtime_error("not a plain name"), "PathError"),
                      "Unit skin path refused: " + u.folder + "/" + u.name, "UnitsBitmaps");
    return;
  }
  std::string stem = Sys::disk->folder_app + "units/skins/" + (u.folder.empty() ? "" : u.folder + "/") + u.name;
  PicturePtr p = Skin(stem + ".png");
  while (p) {
    PushSkin(u, *p, patterns, skeletons);
    // PushSkin has raised u.skins, so "car.png" is followed by "car_1.png", then "car_2.png". The
    // first missing number ends the search.
    p = Skin(stem + "_" + std::to_string(u.skins + 1) + ".png");
  }
  if (u.width > 0 && u.height > 0) {
    if (PicturePtr wide = Skin(stem + "_w.png")) {
      // The cells take the unit's size, and a strip too small for a whole cell is dropped. A 130 x
      // 64 sheet with a 32 x 32 unit gives 4 columns and 2 rows, so 8 skins, counted down each
      // column.
      long cols = wide->width / u.width, rows = wide->height / u.height;
      if (cols * rows <= kMaxUnitCells) {
        const int cw = u.width, ch = u.height;  // a cut may change the size; the cells keep the first
        for (long c = 0; c < cols; ++c)
          for (long r = 0; r < rows; ++r) {
            Picture cell(cw, ch, 0);
            cell.CopyPixels(*wide, IntRect{int(c * cw), int(r * ch), cw, ch}, 0, 0, false);
            PushSkin(u, cell, patterns, skeletons);
          }
      }
    }
  }
}

UnitsBitmaps::UnitsBitmaps() {
  Sys::Out("Loadin bitmaps for all unit", "UnitsBitmaps");
  XmlTable skeletons, patterns;
  if (Sys::disk) {
    skeletons = ReadXmlFolder(Sys::disk->folder_app + "units/skeletons/");
    patterns = ReadXmlFolder(Sys::disk->folder_app + "units/patterns/");
  }
  Unit::Bitmaps.clear();
  for (auto& [name, u] : Unit::Units)
    if (u) LoadUnit(*u, patterns, skeletons);
}
