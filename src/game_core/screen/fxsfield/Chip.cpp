/*
 * Makes a particle picture whose variant, direction, turn, life and mass come from random draws,
 * and Make hands it to the field if there is one. The draws are made before the base picture is
 * built, since its name depends on the seed.
 */
#include "game_core/screen/fxsfield/Chip.h"

#include <cmath>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/screen/Field.h"
#include "parts/fx/Particle.h"
#include "sys/RoundRandom.h"

namespace {
// The product is cut to a whole number: seed 0.6 with 4 variants gives 2.
std::string Variant(const Particle& kind, double seed) {
  return "p" + kind.img + std::to_string(int(seed * kind.vars));
}
}  // namespace

// Draws from 0 to 1 spread the direction over the half circle centred on the angle.
Chip::Draws::Draws(double angle, double (*draw)()) : dir(angle - M_PI / 2 + M_PI * draw()), seed(draw()) {}

// A null draw falls back to the round's own random source.
Chip::Chip(const Particle& kind, double px, double py, double angle, double length, double (*draw)())
    : Chip(kind, px, py, length, Draws(angle, draw ? draw : &RoundRandom::Num), draw ? draw : &RoundRandom::Num) {}

Chip::Chip(const Particle& kind, double px, double py, double length, const Draws& d, double (*draw)())
    : Pixmage(Variant(kind, d.seed), kind.pivot_x, kind.pivot_y) {
  vec = {std::cos(d.dir) * length, std::sin(d.dir) * length};
  move_type = kind.move_type;
  // One seed sets variant, turn and life together: 0.5 gives half a turn and a life of 1.5.
  seed = d.seed;
  rotation = seed * 2 * M_PI;
  life = seed * 2 + 0.5;
  x = px;
  y = py;
  // The third number is drawn only when mass_adder is positive, so other kinds use up two.
  mass = kind.mass_mult + (kind.mass_adder > 0 ? draw() * kind.mass_adder : 0);
}

std::shared_ptr<Chip> Chip::Make(const Particle& kind, double x, double y, double angle, double length,
                                 double (*draw)()) {
  auto chip = std::make_shared<Chip>(kind, x, y, angle, length, draw);
  if (Game::g && Game::g->field) Game::g->field->AddDo(LR, chip);
  return chip;
}
