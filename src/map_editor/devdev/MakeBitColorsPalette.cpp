/*
 * Extends the existing palette with the bits it lacks and writes it back with a picture sheet. The
 * old entries go into the table first, so a new bit has to give way to a colour already held. Both
 * table and at_ are changed through Enter alone, which keeps each colour unique and at_ pointing
 * at the right entry. Output follows table order: old entries first, then the new ones.
 */
#include "map_editor/devdev/MakeBitColorsPalette.h"

#include <memory>

#include "amap/Bit.h"
#include "amap/MapXmlPrinter.h"
#include "map_editor/devdev/BitColorsDictionary.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/Disk.h"
#include "sys/GridSprite.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
constexpr const char* kSender = "MakeBitColorsPalette";

// The key is the id followed by the suffix, so id 12 with "_15_0" looks up "12_15_0". Missing and
// empty pictures both come back as null, so callers need one test.
PicturePtr BitPicture(const Bit& bit, const char* edge_skin) {
  auto it = Bit::BitsBitmaps.find(std::to_string(bit.id) + edge_skin);
  return it == Bit::BitsBitmaps.end() || !it->second || it->second->Empty() ? nullptr : it->second;
}
}  // namespace

// Each channel is weighted by alpha but divided by the full pixel count, so clear pixels count as
// black: a 16 x 16 picture half opaque white and half clear averages 127.5 and gives 0x808080.
uint32_t MakeBitColorsPalette::ColourOf(const Picture& p) {
  if (p.Empty()) return 0;
  uint64_t sum[3] = {0, 0, 0};
  for (uint32_t c : p.pixels) {
    const uint64_t a = c >> 24;
    sum[0] += ((c >> 16) & 255) * a;
    sum[1] += ((c >> 8) & 255) * a;
    sum[2] += (c & 255) * a;
  }
  const uint64_t n = uint64_t(p.width) * uint64_t(p.height) * 255;
  uint32_t out = 0;
  // Adding n / 2 rounds to the nearest value, and the shifts put red highest and blue lowest.
  for (int i = 0; i < 3; ++i) out = out << 8 | uint32_t((sum[i] + n / 2) / n);
  return out;
}

bool MakeBitColorsPalette::Listed(const Bit& bit) {
  return bit.width == 16 && bit.height == 16 && !bit.logic && bit.pack != "clr" && bit.pack != "lgc";
}

// A colour met again gets the new bit name in its old place, so the later entry wins, as in the
// dictionary, and the order stays.
void MakeBitColorsPalette::Enter(uint32_t colour, const std::string& bit) {
  auto it = at_.find(colour);
  if (it != at_.end()) {
    table[it->second].second = bit;
    return;
  }
  // The index has to be taken before the entry is appended, while the size is still the new
  // entry's position.
  at_[colour] = table.size();
  table.emplace_back(colour, bit);
}

MakeBitColorsPalette::MakeBitColorsPalette() {
  if (!DevKit::On(kSender) || !Sys::disk) return;
  std::vector<std::pair<uint32_t, std::string>> entries;
  BitColorsDictionary::Read(Sys::disk->OpenStringFile(Sys::disk->folder_app + BitColorsDictionary::FILE), &entries);
  for (const auto& [colour, bit] : entries) Enter(colour, bit);
  // The numbers above 24 bits that bits already hold.
  std::unordered_map<std::string, uint32_t> own;
  for (const auto& [colour, bit] : table)
    if (colour > 0xFFFFFF) own[bit] = colour;

  for (const auto& [key, bit] : Bit::Bits) {
    if (!bit || !Listed(*bit)) continue;
    PicturePtr pic = BitPicture(*bit, "_15_0");
    if (!pic) continue;
    uint32_t colour = ColourOf(*pic);
    if (colour == 0x000000 || colour == 0xFFFFFF) continue;  // nothing drawn; the empty cell
    auto at = at_.find(colour);
    // The bit already holds its own colour, so there is nothing to add.
    if (at != at_.end() && table[at->second].second == key) continue;
    if (at != at_.end()) {
      if (own.count(key)) continue;  // its number of an earlier run stays
      // The name's hash is scaled to a number from 0xFFFFFF to about one and a half times that: a
      // hash of 2147483648 gives 20971518. The test against at_ moves on from numbers already in
      // use.
      colour = ClashNumber(key, [this](uint32_t n) { return at_.count(n) > 0; });
    }
    Enter(colour, key);
    ++added;
  }

  MapXmlPrinter p;
  p.Open("bitsincolors");
  std::vector<DisplayObjectPtr> sheet;
  int written = 0;
  for (const auto& [colour, name] : table) {
    BitPtr bit = Bit::Find(name);
    // The "_0_0" picture is preferred for the sheet; the colour itself came from "_15_0", which
    // serves here when the first is absent.
    PicturePtr pic = bit ? BitPicture(*bit, "_0_0") : nullptr;
    if (bit && !pic) pic = BitPicture(*bit, "_15_0");
    if (!pic) continue;  // no longer in the catalogue, or without a picture
    p.Begin("bc");
    p.Attr("bit", name);
    p.AttrInt("uint", colour);
    p.End();
    ++written;
    sheet.push_back(std::make_shared<Bitmap>(pic));
    // A number above 24 bits is shown by its low 24 bits: 0x13FFFFE appears as 0x3FFFFE.
    sheet.push_back(std::make_shared<Bitmap>(std::make_shared<Picture>(16, 16, 0xFF000000u | (colour & 0xFFFFFF))));
  }
  p.Close();
  Sys::disk->SaveStringFile(p.Take(), DevKit::Folder() + OUT);
  Sys::Out("Palette of " + std::to_string(written) + " bits, " + std::to_string(added) + " new", kSender);
  if (sheet.empty()) return;
  auto grid = std::make_shared<GridSprite>(sheet, SHEET_COLUMNS, 1);
  BitmapDataFromDo shot(*grid);
  if (shot.picture) SavePng(Sys::disk->folder_user + SHEET, *shot.picture);
}
