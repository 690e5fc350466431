#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

class Bit;
class TextureAtlas;

// One particle kind: debris chips cut from a sheet of "textures/particles", or from a breakable block's
// own atlas picture. Variant n of a kind is the atlas picture "p" + img + n.
class Particle {
 public:
  static constexpr int SPARKS = 0, WOOD = 1, STONE = 2, MEAT = 3, DIRT = 4, STEEL = 5, GRASS = 6, JUCE = 7,
                       DRIPS = 8, THING = 9, HALO = 10, BUBLS = 11, MAX = 11;
  static constexpr int MOVE_SIMPLE = 0, MOVE_SPARK = 1, MOVE_UP = 2, MOVE_BLOOD = 3, MOVE_DRIPS = 4,
                       MOVE_IN_WATER = 5, MOVE_BUBL = 6;
  static constexpr int MAX_CELLS = 4096;  // of one sheet

  static std::vector<Particle> P;
  static int UID;

  int width = 0;
  int height = 0;
  int vars = 0;
  double pivot_x = 0;
  double pivot_y = 0;
  int move_type = 0;
  std::string img;
  double mass_mult = 1;
  double mass_adder = 0;

  Particle() = default;
  Particle(int w, int h, int move, const std::string& img, double mass = 1, double mass_add = 0);

  static void SetParticles();
  // Chip pictures keyed img + cell number (the atlas adds the prefix "p"); sets every kind's vars.
  static std::map<std::string, PicturePtr> GetParticlesSkins();
  // The block kind of one bit: nine 2 x 2 regions of its fully joined picture, entered into the atlas.
  static void AddBitPartikle(Bit& bit, TextureAtlas& atlas);
};
