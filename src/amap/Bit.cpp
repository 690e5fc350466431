/*
 * Builds the tile catalogue from XML texts. AllBitsLoader gathers files into a group table and a
 * bit table; BitReader empties the catalogue and hands each text to ReadOne, groups first, so that
 * a bit can start from its group's values before its own elements are applied. SetField and
 * CopyField reach members through one shared name table. RemoveNonDrawebl and SetBitTags work on
 * whatever the catalogue holds, so they have an effect only after a load.
 */
#include "amap/Bit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/text/Blanks.h"
#include "amap/OnSFields.h"
#include "amap/Tags.h"
#include "platform/files/FileSystem.h"
#include "platform/text/NumText.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"

std::map<std::string, BitPtr> Bit::Bits;
std::map<std::string, PicturePtr> Bit::BitsBitmaps;
int Bit::ID = 0;

Bit::Bit() {
  on_type = BIT;
  allow_rotation = false;
  ChekOns();
}

namespace {

// Bit files turn -2147483648 into 0.
using BitFields = FieldTable<Bit, -2147483648LL>;
using BitField = BitFields::Field;
template <typename V>
BitField MakeBitField(V Bit::*m) {
  return BitFields::Make(m);
}

// Fields of Bit and OnS that a bit file may set, by name.
const std::unordered_map<std::string, BitField>& BitFieldsByName() {
  // Built once, on first use. The inherited fields go in first, so a name that is also listed
  // below ends up bound to Bit's own member.
  static const std::unordered_map<std::string, BitField> table = [] {
    std::unordered_map<std::string, BitField> t;
    BitFields::AddOnSFields(t, true);
    t["group"] = MakeBitField<std::string>(&Bit::group);
    t["tops"] = MakeBitField<int>(&Bit::tops);
    t["top_off"] = MakeBitField<int>(&Bit::top_off);
    t["bottoms"] = MakeBitField<int>(&Bit::bottoms);
    t["bottom_off"] = MakeBitField<int>(&Bit::bottom_off);
    t["fire"] = MakeBitField<bool>(&Bit::fire);
    t["particles"] = MakeBitField<bool>(&Bit::particles);
    t["custom_material_id"] = MakeBitField<int>(&Bit::custom_material_id);
    t["logic"] = MakeBitField<bool>(&Bit::logic);
    t["edge_type"] = MakeBitField<int>(&Bit::edge_type);
    t["off_x"] = MakeBitField<double>(&Bit::off_x);
    t["off_y"] = MakeBitField<double>(&Bit::off_y);
    return t;
  }();
  return table;
}

// Identity and bookkeeping names that ReadOne or other code sets; a file element with such a name
// is ignored.
bool Protected(const std::string& n) {
  return n == "pack" || n == "file" || n == "name" || n == "basic" || n == "basic_name" || n == "id" ||
         n == "used_in_map";
}
}  // namespace

// Ignores case and surrounding blanks, so " Yes " is true; other text, the empty one included, is
// false.
bool Bit::TextIsTrue(const std::string& text) {
  std::string t = Disk::Lower(Blanks::Trim(text));
  return t == "true" || t == "tru" || t == "1" || t == "yes";
}

bool Bit::SetField(const std::string& n, const std::string& text) {
  if (Protected(n)) return false;
  auto it = BitFieldsByName().find(n);
  if (it == BitFieldsByName().end()) return false;
  it->second.set(*this, text);
  return true;
}

// Does not check Protected itself: ReadOne passes only names that SetField has already accepted.
bool Bit::CopyField(const std::string& n, const Bit& from) {
  auto it = BitFieldsByName().find(n);
  if (it == BitFieldsByName().end()) return false;
  it->second.copy(*this, from);
  return true;
}

// The key must match exactly, as in "pack.name" with the name in lower case; a miss gives null and
// adds no entry.
BitPtr Bit::Find(const std::string& key) {
  auto it = Bits.find(key);
  return it == Bits.end() ? nullptr : it->second;
}

void Bit::AllBitsLoader() {
  const std::string sender = "Game.Executer";
  Sys::Out("Loading all bits data", sender);
  FileTable groups, bits;
  // With no disk both tables stay empty, and BitReader then leaves an empty catalogue.
  if (Sys::disk) {
    // File by file: one unreadable file is logged and left out, the others still load.
    auto gather = [&](const std::vector<std::string>& files, const std::string& prefix, FileTable& into) {
      for (const std::string& path : files) {
        try {
          for (auto& [k, v] : Sys::disk->helper.FilesToObject(std::vector<std::string>{path}, FileTypeDisk::XML_FILE_TYPE, true, prefix))
            into[k] = v;
        } catch (const std::exception& e) {
          Sys::ErrorCatcher(SysError::Make(std::string(e.what()) + " in " + path), "Bit XML files loading error", sender);
        }
      }
    };
    Disk& d = *Sys::disk;
    gather(d.GetAllFilesInDirAndSubDir(d.folder_app + "bits/_groups/", "xml"), "", groups);
    gather(d.GetAllFilesInDirAndSubDir(d.folder_app + "bits/", "xml", "_groups"), "", bits);
    // The user prefix keeps these keys apart from built-in files of the same folder and name.
    gather(d.GetAllFilesInDirAndSubDir(d.folder_user + "bits/", "xml"), FileTypeDisk::NAME_USER_FILE, bits);
  }
  BitReader(bits, groups);
  Sys::Out("Total bits " + std::to_string(ID), sender);
}

void Bit::BitReader(const FileTable& bits, const FileTable& groups) {
  Sys::Out("Reading bits", "Game.BitReader");
  Bits.clear();
  ID = 0;
  std::vector<std::string> met;
  std::map<std::string, BitPtr> group_table;
  // Groups must be complete before the first bit is read, since ReadOne looks them up while it
  // builds a bit.
  for (const auto& [key, c] : groups) {
    try {
      ReadOne(key, c.text, true, group_table, met);
    } catch (const std::exception& e) {
      Sys::ErrorCatcher(SysError::Of(e), "Group bits error reading", "Game.BitReader");
    }
  }
  for (const auto& [key, c] : bits) {
    try {
      ReadOne(key, c.text, false, group_table, met);
    } catch (const std::exception& e) {
      Sys::ErrorCatcher(SysError::Of(e), "Bits error reading", "Game.BitReader");
    }
  }
}

void Bit::ReadOne(const std::string& full_key, const std::string& text, bool group_mode,
                  std::map<std::string, BitPtr>& groups, std::vector<std::string>& met) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // Thrown before any entry is stored, so a malformed text adds nothing; BitReader logs it and
  // goes on with the next.
  if (!r) throw std::runtime_error(std::string("not well-formed: ") + r.description() + " in " + full_key);
  std::string key = full_key;
  bool user = !key.empty() && key[0] == '@';
  if (user) key.erase(0, 1);
  // For example "@forest*trees" gives user, pack "forest" and file "trees"; an entry named "Oak"
  // is then stored as "@forest.oak".
  size_t star = key.find(FileTypeDisk::NAME_SEPARATOR);
  std::string pack = star == std::string::npos ? key : key.substr(0, star);
  std::string file = star == std::string::npos ? "" : key.substr(star + 1);
  for (pugi::xml_node entry : doc.document_element().children()) {
    if (entry.type() != pugi::node_element) continue;
    auto b = std::make_shared<Bit>();
    b->basic_name = Disk::Lower(entry.attribute("name").value());
    std::string store_key;
    if (group_mode) {
      b->name = b->basic_name;
      store_key = b->name;
    } else {
      b->group = Disk::Lower(entry.attribute("group").value());
      if (!b->group.empty()) {
        auto g = groups.find(b->group);
        // Only names in met are copied. Groups were read first, so it holds each field that a
        // group set; an unknown group leaves the defaults.
        if (g != groups.end())
          for (const std::string& n : met) b->CopyField(n, *g->second);
      }
      b->basic = !user;
      b->pack = pack;
      b->file = file;
      b->name = (user ? "@" : "") + pack + "." + b->basic_name;
      store_key = b->name;
      // Ids count up in reading order. A repeated key replaces the earlier bit but still uses up a
      // new id.
      b->id = ID++;
    }
    // Runs after the group copy so that the bit's own values win: a group with tops 3 and bottoms
    // 1 and a bit with bottoms 2 give tops 3 and bottoms 2.
    for (pugi::xml_node s : entry.children()) {
      if (s.type() != pugi::node_element) continue;
      std::string n = Disk::Lower(s.name());
      if (!b->SetField(n, s.text().get())) continue;
      if (std::find(met.begin(), met.end(), n) == met.end()) met.push_back(n);
    }
    if (group_mode)
      groups[store_key] = b;
    else
      Bits[store_key] = b;
  }
}

void Bit::RemoveNonDrawebl() {
  for (auto it = Bits.begin(); it != Bits.end();) {
    const Bit& b = *it->second;
    // Only an exact zero counts. The remaining bits keep their ids, so gaps can appear, and a
    // removed bit lives on while someone still holds its pointer.
    if (b.width == 0 || b.height == 0) {
      Sys::Out("[***] BitFilter <" + std::to_string(b.id) + ": " + it->first + "> bit will be removed. No wide(" +
                   std::to_string(b.width) + ") or hight (" + std::to_string(b.height) + ")",
               "Game.BitReader");
      it = Bits.erase(it);
    } else {
      ++it;
    }
  }
}

void Bit::SetBitTags() {
  for (auto& [k, b] : Bits) {
    // Set before the named tag is handled, so a tag id assigned by SetBitTag replaces the wall
    // one.
    if (b->solid) b->tag_id = Tags::WALL;
    if (!b->tag.empty()) Tags::SetBitTag(*b);
  }
}
