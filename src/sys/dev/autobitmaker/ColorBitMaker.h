#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The plain colour bits of the pack "clr": five opaque 16 x 16 pictures, each named by its colour in
// lower-case hexadecimal without leading zeros, and their list "autocolors.xml".
class ColorBitMaker {
 public:
  static constexpr const char* FOLDER = "resources/bits/clr/";
  static const std::vector<uint32_t>& Colors();
  static std::string NameOf(uint32_t rgb);
  ColorBitMaker();
};
