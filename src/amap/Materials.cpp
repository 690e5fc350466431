/*
 * Keeps the material numbers in variables that can be renumbered while running, and looks them up
 * by word.
 */
#include "amap/Materials.h"

#include <cctype>

int Materials::STEEL = 1;
int Materials::WOOD = 2;
int Materials::MEAT = 3;
int Materials::DIRT = 4;
int Materials::STONE = 5;

// Repeats the initial values above, so the two lists must change together.
void Materials::LoadValues() {
  STEEL = 1;
  WOOD = 2;
  MEAT = 3;
  DIRT = 4;
  STONE = 5;
}

int* Materials::Named(const std::string& upper) {
  if (upper == "STEEL") return &STEEL;
  if (upper == "WOOD") return &WOOD;
  if (upper == "MEAT") return &MEAT;
  if (upper == "DIRT") return &DIRT;
  if (upper == "STONE") return &STONE;
  return nullptr;
}

int Materials::Find(const std::string& word) {
  std::string up = word;
  for (char& c : up) c = char(std::toupper(static_cast<unsigned char>(c)));
  // Reads through the pointer, so a renumbered material gives its current number.
  int* v = Named(up);
  return v ? *v : -1;
}
