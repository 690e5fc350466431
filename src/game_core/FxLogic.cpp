/*
 * Makes, moves and ages the field's debris, thins its beams and places effect clips. Chipper and
 * OnsDeath turn a material into particle kinds and end in AddChip, which fills the chip list that
 * Frame then works through. Debris takes its random numbers through Draw, whose source a Looks
 * object swaps for as long as it lives. Clips go straight to the field through PlaceFx.
 */
#include "game_core/FxLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Materials.h"
#include "game_core/FieldRay.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/QuickFx.h"
#include "game_core/LightLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "game_core/screen/fxsfield/Chip.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "parts/fx/FxMachine.h"
#include "parts/fx/Particle.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/User.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"

namespace {
PhysVec LightGravy() {
  GrubwickTheGame* g = Game::g;
  return g && g->fzx ? g->fzx->light_gravy : PhysVec{};
}

// A tile's x and y are its cell; its effects stand at the cell's centre.
PhysVec PointOf(const OnS& o) {
  // Cell 3, 2 gives the point 56, 40.
  if (o.on_type == OnS::MB) return {o.x * 16 + 8, o.y * 16 + 8};
  return {o.x, o.y};
}
}  // namespace

FxLogic::FxLogic() {
  // Read once, at construction; without a user the defaults of the fields hold.
  if (Game::user) {
    particles = Game::user->settings.particles;
    limit = Game::user->settings.light_fx ? 7 : 3;
  }
}

void FxLogic::Frame() {
  // Runs from the back, so erasing an entry does not shift those still to be visited.
  for (size_t i = chips.size(); i-- > 0;) {
    std::shared_ptr<Chip> c = chips[i];
    // Life is tested before it is reduced, so a chip whose life drops below zero still makes that
    // frame's move and goes on the next one.
    bool gone = !c || c->life < 0;
    if (!gone) {
      c->life -= Gh::DELTA;
      MoveChip(*c, gone);
    }
    if (gone) {
      if (c) c->RemoveFromParent();
      chips.erase(chips.begin() + long(i));
    }
  }
  GrubwickTheGame* g = Game::g;
  for (size_t i = rays.size(); i-- > 0;) {
    std::shared_ptr<FieldRay> r = rays[i];
    // A beam of thickness 1 fades in about ten frames at MULT 1, and in about twice as many at
    // half speed.
    r->scale_y -= 0.1 * Gh::MULT;
    if (r->scale_y > 0) continue;
    if (g && g->field) g->field->AddRay(r, false);
    r->RemoveFromParent();
    rays.erase(rays.begin() + long(i));
  }
}

// Moves one chip by its move type. Mass scales both the pull of gravity and the step, and only a
// bubble sets `gone`.
void FxLogic::MoveChip(Chip& c, bool& gone) const {
  const PhysVec g = LightGravy();
  const double M = Gh::MULT, m = c.mass;
  const double W = Gh::WATER;
  // Without a map or a current room nothing counts as a wall, so chips fly freely.
  auto wall = [&c] {
    GrubwickTheGame* gm = Game::g;
    return gm && gm->map && gm->map->room && !gm->map->IsTagNotAWall(c.x, c.y);
  };
  switch (c.move_type) {
    case Particle::MOVE_UP: c.y -= g.y; break;
    case Particle::MOVE_BLOOD:
      if (!wall()) {
        c.vec = c.vec + g * m;
        c.x += c.vec.x * M * m;
        c.y += c.vec.y * M * m;
      } else {  // it slides down the wall and slows
        c.vec.y *= 0.9;
        c.vec.x = 0;
        c.y += c.vec.y * M * m;
      }
      // W is 0 in a room without water; without that test every chip at a positive y would start
      // to float. Field y grows downward, so a larger y is under the surface.
      if (W != 0 && c.y > W) c.move_type = Particle::MOVE_IN_WATER;
      break;
    case Particle::MOVE_DRIPS:
      if (!wall())
        c.vec.y += g.y;
      else
        c.vec.y *= 0.8;
      c.y += c.vec.y * M * m;
      break;
    case Particle::MOVE_IN_WATER:
      if (c.y > W) {  // it rises to the line and stays there
        c.y -= g.y * m;
        c.vec.x *= 0.95;
        c.x += c.vec.x * M * m;
      }
      break;
    case Particle::MOVE_BUBL:
      // A bubble ends 2 px below the surface: with water at 100 it rises while y is above 102.
      if (c.y > W + 2)
        c.y -= g.y * m;
      else
        gone = true;
      break;
    default:
      c.vec = c.vec + g * m;
      c.x += c.vec.x * M * m;
      c.y += c.vec.y * M * m;
      if (W != 0 && c.y > W) c.move_type = Particle::MOVE_IN_WATER;
      break;
  }
}

void FxLogic::Clean() { rays.clear(); }

// Remembers the source in use before, so that nested Looks objects put back the right one; a null
// logic is accepted and does nothing.
FxLogic::Looks::Looks(FxLogic* fx) : fx_(fx), was_(fx ? fx->draw_ : nullptr) {
  if (fx_) fx_->draw_ = &GuiRandom::Num;
}

FxLogic::Looks::~Looks() {
  if (fx_) fx_->draw_ = was_;
}

double FxLogic::Draw() const { return draw_ ? draw_() : RoundRandom::Num(); }

void FxLogic::AddChip(int count, int kind, double x, double y, double angle, double length) {
  // A kind outside the particle table makes no chips.
  if (!particles || kind < 0 || size_t(kind) >= Particle::P.size()) return;
  count = std::min(count, limit);
  length = std::min(length, 10.0);
  for (int i = 0; i < count; ++i) {
    // The length is capped at 10 above, so the chip's own length is at most 3 plus a random part
    // of up to 0.6.
    const double l = length * 0.3 + Draw() * 0.6;
    // The current source is passed on too, so that the chip can draw from the same numbers.
    chips.push_back(Chip::Make(Particle::P[size_t(kind)], x, y, angle, l, draw_));
  }
}

void FxLogic::AddChipRound(double x, double y, int kind, int count, double max_length) {
  if (!particles) return;
  for (int i = 0; i <= count; ++i) {
    const double angle = Draw() * 2 * M_PI;
    const double length = max_length * Draw();
    // `limit` applies to a single AddChip call, so it does not bound the number of chips made by
    // this loop.
    AddChip(1, kind, x, y, angle, length);
  }
}

void FxLogic::Chipper(double angle, double length, double x, double y, double power, int material, int block) {
  int p = std::min(int(std::trunc(power)), 5);
  if (!particles) return;
  // Shares are rounded up, so the parts can add up to more than p: power 3 on meat gives 2 and 2
  // chips. A power below 1 is cut to 0 and gives none.
  auto n = [p](double share) { return int(std::ceil(p * share)); };
  if (material == Materials::MEAT) {
    AddChip(n(0.5), Particle::JUCE, x, y, angle, length * 1.5);
    AddChip(n(0.5), Particle::MEAT, x, y, angle, length);
  } else if (material == Materials::WOOD) {
    AddChip(p, Particle::WOOD, x, y, angle, length);
  } else if (material == Materials::STEEL) {
    AddChip(n(0.6), Particle::STEEL, x, y, angle, length);
    AddChip(n(0.4), Particle::SPARKS, x, y, angle, length);
  } else if (material == Materials::STONE) {
    AddChip(n(0.8), Particle::THING, x, y, angle, length);
    AddChip(n(0.2), Particle::SPARKS, x, y, angle, length);
  } else {
    AddChip(p, Particle::THING, x, y, angle, length);
  }
  // `block` is one more particle kind, thrown on top of the material's own; as 0 means none, kind
  // 0 cannot be chosen this way.
  if (block != 0) AddChip(p, block, x, y, angle, length);
}

void FxLogic::OnsDeath(OnS& o, int material, int block, double max_length) {
  if (!o.f_body) return;  // nothing to throw debris from
  const PhysRect r = o.f_body->Bounds();
  const PhysVec at = o.f_body->Position();
  // One burst for each 40 square pixels: a 16 by 16 body gives 6.4, rounded up to 7, and the loop
  // below runs 8 times.
  int n = int(std::ceil(r.width * r.height / 40));
  if (n > 30) n = 20;
  if (n < 1) n = 1;
  for (int i = 0; i <= n; ++i) {
    const double angle = Draw() * 2 * M_PI;
    const double length = max_length * Draw() + 1;
    Chipper(angle, length, at.x, at.y, 1, material, block);
  }
  if (o.fx_ondeath_id != 0) {
    const PhysVec p = PointOf(o);
    PlaceFx(p.x, p.y, o.rotation, o.fx_ondeath_id, o.scale);
  }
}

// The chance is 0.3 a call at MULT 1 and 0.15 at half speed, so flames keep pace with game time.
void FxLogic::OnsInsFire(OnS& o) {
  GrubwickTheGame* g = Game::g;
  // Flames only on screen: looks, drawn from the view's numbers.
  if (!o.visual || !(GuiRandom::Num() < 0.3 * Gh::MULT)) return;
  if (!o.f_body || !g || !g->fzx) return;
  const PhysVec p = g->fzx->GetRandPointInBody(*o.f_body, &GuiRandom::Num);
  PlaceFx(p.x, p.y, 0, Fxs::FIRE_ID);
  QuickFx(p.x, p.y, LightLogic::FX_FIRE);
}

void FxLogic::PlaceFx(double x, double y, double rotation, int fx_id, double scale, int layer) {
  GrubwickTheGame* g = Game::g;
  if (fx_id <= 0 || !g || !g->field || !g->fx || !g->fx->FxList) return;
  const std::vector<Fx>& kinds = g->fx->FxList->fx_vec;
  // The id is used directly as an index into the list of effects.
  if (size_t(fx_id) >= kinds.size()) return;
  g->field->AddMc(layer, std::make_shared<IFxMc>(kinds[size_t(fx_id)], x, y, rotation, scale));
}
