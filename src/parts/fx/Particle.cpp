/*
 * Holds the table of particle kinds and supplies their pictures. SetParticles lays down the twelve
 * fixed kinds, GetParticlesSkins cuts their sheets into cells and counts them, and AddBitPartikle
 * appends one kind per breakable block, using regions of the block's picture already in the atlas.
 * The table is static and indexed by kind number.
 */
#include "parts/fx/Particle.h"

#include "amap/Bit.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

std::vector<Particle> Particle::P;
int Particle::UID = 0;

Particle::Particle(int w, int h, int move, const std::string& i, double mass, double mass_add)
    : width(w), height(h), pivot_x(w / 2.0), pivot_y(h / 2.0), move_type(move), img(i), mass_mult(mass),
      mass_adder(mass_add) {}

void Particle::SetParticles() {
  // The position is the kind number, so the order must follow the constants SPARKS to BUBLS.
  // Assigning the whole list also drops block kinds added before.
  P = {
      Particle(1, 1, MOVE_SPARK, "sparks", 0.2, 0.5), Particle(4, 2, MOVE_SIMPLE, "wood"),
      Particle(1, 1, MOVE_SIMPLE, "sparks"),          Particle(4, 4, MOVE_BLOOD, "meat"),
      Particle(1, 1, MOVE_SIMPLE, "sparks"),          Particle(3, 3, MOVE_SIMPLE, "steel"),
      Particle(1, 1, MOVE_SIMPLE, "sparks"),          Particle(2, 2, MOVE_SIMPLE, "juce"),
      Particle(1, 1, MOVE_DRIPS, "drip", 0.8, 1),     Particle(2, 2, MOVE_SIMPLE, "thing"),
      Particle(1, 1, MOVE_UP, "halo", 0.3),           Particle(1, 1, MOVE_BUBL, "bubls", 1, 1),
  };
}

std::map<std::string, PicturePtr> Particle::GetParticlesSkins() {
  std::map<std::string, PicturePtr> out;
  std::map<std::string, int> cells;  // sheet -> cells cut
  for (const Particle& k : P) {
    // Several kinds share the sheet "sparks"; it is cut once, with the cell size of the first kind
    // that names it.
    if (cells.count(k.img) || k.width <= 0 || k.height <= 0) continue;
    PicturePtr sheet = Sys::disk ? Sys::disk->OpenPicture("textures/particles/" + k.img + ".png") : nullptr;
    if (!sheet || sheet->Empty()) continue;
    int cols = sheet->width / k.width, rows = sheet->height / k.height, n = 0;
    // Cells are numbered down each column: an 8 x 4 sheet of 4 x 2 "wood" cells gives wood0 and
    // wood1 on the left, wood2 and wood3 on the right. Leftover pixels at the edges are dropped.
    for (int c = 0; c < cols && n < MAX_CELLS; ++c)
      for (int r = 0; r < rows && n < MAX_CELLS; ++r) {
        auto cell = std::make_shared<Picture>(k.width, k.height, 0);
        cell->CopyPixels(*sheet, IntRect{c * k.width, r * k.height, k.width, k.height}, 0, 0, false);
        out[k.img + std::to_string(n++)] = cell;
      }
    cells[k.img] = n;
  }
  // A second pass gives the count to every kind sharing a sheet, not just the one that cut it.
  // Kinds whose sheet did not open keep their vars.
  for (Particle& k : P) {
    auto it = cells.find(k.img);
    if (it != cells.end()) k.vars = it->second;
  }
  return out;
}

void Particle::AddBitPartikle(Bit& bit, TextureAtlas& atlas) {
  ++UID;
  // Block kinds follow the fixed ones: the first UID, 1, gives kind 12.
  const int kind = UID + MAX;
  bit.custom_material_id = kind;
  const TextureAtlas::Region* src = atlas.Find("b" + std::to_string(bit.id) + "_15_0");
  if (src) {
    const int cw = src->rect.width / 3, ch = src->rect.height / 3;
    int k = 0;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) {
        TextureAtlas::Region reg;
        reg.page = src->page;
        // Takes the top left 2 x 2 pixels of each ninth; in a 30 x 30 picture the corners lie at
        // 0, 10 and 20. No pixels are copied, as the region points into the same page.
        reg.rect = IntRect{src->rect.x + c * cw, src->rect.y + r * ch, 2, 2};
        // Kind 12 gets "p120" to "p128". The variant is a single digit, so the names of two kinds
        // cannot coincide.
        atlas.regions["p" + std::to_string(kind) + std::to_string(k++)] = reg;
      }
  } else {
    Sys::Out("No atlas picture for block particles of bit " + std::to_string(bit.id), "Particle");
  }
  // UID may have run ahead of the table, so the gap is filled with default particles.
  if (int(P.size()) <= kind) P.resize(size_t(kind) + 1);
  Particle p(2, 2, MOVE_SIMPLE, std::to_string(kind));
  p.vars = 9;
  P[size_t(kind)] = p;
}
