#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gfx/Picture.h"

class Bit;

// The developer tool that gives every plain 16 x 16 bit its own colour, so that a map can be drawn in a
// paint program one pixel per tile: it starts from the palette of the application folder, adds the bits
// that have no entry yet, and writes the palette into the developer folder's "resources/wiki/" with a
// sheet of each bit beside its colour ("screenshots/bitscolors.png" in the user folder). The whole job
// runs in the constructor.
//
// A bit keeps the colour it has: one whose colour is listed for it, or that already holds a number of its
// own above 24 bits, gets no new entry, so running the tool again on an unchanged catalogue writes the
// same palette. A bit whose colour another bit holds gets a number above 24 bits worked out from its name
// (the next free one when that is taken), the same at every run.
class MakeBitColorsPalette {
 public:
  static constexpr const char* OUT = "resources/wiki/bitsandcolors.xml";
  static constexpr const char* SHEET = "screenshots/bitscolors.png";
  static constexpr int SHEET_COLUMNS = 8;

  MakeBitColorsPalette();

  // The table while it runs: entries in order, colour to bit name.
  std::vector<std::pair<uint32_t, std::string>> table;
  int added = 0;

  // The colour of a bit's picture: its pixels over black, averaged, as 0xRRGGBB.
  static uint32_t ColourOf(const Picture& picture);
  // The number above 24 bits that a bit whose colour is taken gets: the first of its name's sequence
  // that `taken` does not hold.
  template <class Taken>
  static uint32_t ClashNumber(const std::string& bit_name, const Taken& taken);
  // Whether a bit gets an entry: 16 x 16, not a logic bit, not of the plain colour or logic packs.
  static bool Listed(const Bit& bit);

 private:
  void Enter(uint32_t colour, const std::string& bit);
  std::unordered_map<uint32_t, size_t> at_;  // colour to its entry
};

template <class Taken>
uint32_t MakeBitColorsPalette::ClashNumber(const std::string& bit_name, const Taken& taken) {
  uint32_t h = 2166136261u;  // FNV-1a of the name: a fraction of 1 that stays the same from run to run
  for (unsigned char c : bit_name) h = (h ^ c) * 16777619u;
  while (true) {
    const uint32_t n = uint32_t(double(h) / 4294967296.0 * 0xFFFFFF / 2 + 0xFFFFFF);
    if (!taken(n)) return n;
    h = h * 1664525u + 1013904223u;
  }
}
