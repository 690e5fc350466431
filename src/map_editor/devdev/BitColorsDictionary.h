#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "amap/Bit.h"

// The bit colour palette "wiki/bitsandcolors.xml": a root `bitsincolors` with one `bc` per entry, its
// `bit` the bit's catalogue name (pack "." name) and its `uint` the colour as a decimal number. Plain
// colours are 0xRRGGBB; a bit whose colour another bit has holds a number above 24 bits, which no
// picture pixel can have. A bit may have several entries.
//
// The dictionary reads the palette of the application folder: colour to bit always (of two entries of
// one colour the later wins), and on request bit to colour (of a bit's entries the later wins). A
// missing or unreadable palette gives empty tables.
class BitColorsDictionary {
 public:
  static constexpr const char* FILE = "wiki/bitsandcolors.xml";
  static constexpr uint32_t EMPTY = 0xFFFFFF;  // the empty cell of a tile picture, and the unlisted bit

  explicit BitColorsDictionary(bool names = false);

  // The catalogue's bit that the colour names; none when the colour is not listed or its bit is not in
  // the catalogue.
  BitPtr GetBitByColor(uint32_t colour) const;
  // The bit's listed colour; 0xFFFFFF when the bit is not listed.
  uint32_t GetColorByBitname(const std::string& bit_name) const;

  // The entries of a palette text in file order; false when it does not parse.
  static bool Read(const std::string& text, std::vector<std::pair<uint32_t, std::string>>* entries);

 private:
  std::unordered_map<uint32_t, std::string> by_colour_;
  std::unordered_map<std::string, uint32_t> by_name_;
};
