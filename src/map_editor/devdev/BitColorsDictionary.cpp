/*
 * Translates between palette colours and bits through tables filled once, in the constructor. Read
 * does the parsing without touching them, so the palette maker can use it on its own and keep the
 * file's order, which the tables lose.
 */
#include "map_editor/devdev/BitColorsDictionary.h"

#include <pugixml.hpp>

#include "platform/text/NumText.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

// Appends to entries without clearing it, and leaves it untouched when it returns false. A faulty
// entry is skipped and the rest are still read.
bool BitColorsDictionary::Read(const std::string& text, std::vector<std::pair<uint32_t, std::string>>* entries) {
  pugi::xml_document doc;
  if (text.empty() || !doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  for (pugi::xml_node bc : doc.document_element().children("bc")) {
    const std::string bit = bc.attribute("bit").value();
    // A double holds each 32-bit whole number exactly, so the tests below lose nothing: 255.5 is
    // cut to 255, differs and is skipped. The range is tested before the cast, which is undefined
    // for a negative value.
    double v = 0;
    // Colours are whole numbers of at most 32 bits; anything else is no entry.
    if (bit.empty() || !NumText::Parse(bc.attribute("uint").value(), &v) || v < 0 || v > 4294967295.0 ||
        v != double(uint64_t(v)))
      continue;
    entries->emplace_back(uint32_t(v), bit);
  }
  return true;
}

BitColorsDictionary::BitColorsDictionary(bool names) {
  if (!Sys::disk) return;
  std::vector<std::pair<uint32_t, std::string>> entries;
  Read(Sys::disk->OpenStringFile(Sys::disk->folder_app + FILE), &entries);
  for (const auto& [colour, bit] : entries) {
    by_colour_[colour] = bit;
    if (names) by_name_[bit] = colour;
  }
}

BitPtr BitColorsDictionary::GetBitByColor(uint32_t colour) const {
  auto it = by_colour_.find(colour);
  return it == by_colour_.end() ? nullptr : Bit::Find(it->second);
}

// Without the constructor's names flag the table stays empty and every name gives EMPTY.
uint32_t BitColorsDictionary::GetColorByBitname(const std::string& bit_name) const {
  auto it = by_name_.find(bit_name);
  return it == by_name_.end() ? EMPTY : it->second;
}
