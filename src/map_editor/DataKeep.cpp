/*
 * Loads the bit and unit catalogues with their pictures, then sorts each into lists by pack. One
 * grouping template serves both: it fills a list of pack names and a map from pack to members with
 * the same keys, so a name taken from the list finds its group. Clean empties the lists and the
 * maps together.
 */
#include "map_editor/DataKeep.h"

#include <algorithm>

#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/BitBitmapReader.h"
#include "sys/floppy/UnitsBitmaps.h"

namespace {
bool LessNoCase(const std::string& a, const std::string& b) { return Disk::Lower(a) < Disk::Lower(b); }

template <class T>
void Group(const std::map<std::string, std::shared_ptr<T>>& catalogue, std::vector<std::string>& packs,
           std::map<std::string, std::vector<std::shared_ptr<T>>>& groups) {
  for (const auto& [key, item] : catalogue) {
    if (!item) continue;
    // The insertion succeeds only for a pack's first item, so a pack with many items still enters
    // the name list once.
    auto [it, added] = groups.try_emplace(item->pack);
    if (added) packs.push_back(item->pack);
    it->second.push_back(item);
  }
  DataKeep::SortNoCase(packs);
  // Members with equal names keep the order of their catalogue keys.
  for (auto& [pack, list] : groups)
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return LessNoCase(a->name, b->name); });
}
}  // namespace

void DataKeep::SortNoCase(std::vector<std::string>& names) { std::stable_sort(names.begin(), names.end(), LessNoCase); }

DataKeep::DataKeep() {
  Sys::Out("Filtering bits, units and backgrounds for editor", "DataKeep");
  Bit::AllBitsLoader();
  BitBitmapReader();
  Bit::SetBitTags();  // the tags that placing a bit gives its cell, as in a round
  Unit::AllUnitsLoader();
  UnitsBitmaps();
  Sys::Clean();
  Group(Bit::Bits, bit_pack_array, bit_groups);
  Group(Unit::Units, unit_pack_array, unit_groups);
}

void DataKeep::Clean() {
  bit_groups.clear();
  unit_groups.clear();
  bit_pack_array.clear();
  unit_pack_array.clear();
}
