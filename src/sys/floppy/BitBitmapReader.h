#pragma once
#include <string>

class Bit;

// Gives every bit of the catalogue its pictures: loads its sheets, cuts them per skin, edge code and top
// strip into Bit::BitsBitmaps, fixes sizes, pivots and offsets, then drops the bits left without a size.
class BitBitmapReader {
 public:
  BitBitmapReader();
  // Reads the sheets of one bit from its folder.
  static void ReadBit(Bit& bit, const std::string& folder);
  static std::string SpriteFolder(const Bit& bit);
};
