/*
 * Runs one step of a boss that shoots and jumps, done by the constructor. What must last between
 * steps lives in the unit's data slots: the mode, the waiting time and the landing point. FIRE
 * turns into JUMP_BEFOR after a long wait or when the weapon reloads; JumpJump then picks a
 * landing point, MoveJump flies there over the following steps, and landing leads back to FIRE.
 */
#include "game_core/GorvatIQ.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/fieldunits/GorvatBotUF.h"
#include "parts/fx/Fxs.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"

namespace {
constexpr const char* MODE = "smode";
constexpr const char* WAITER = "waiter";
constexpr const char* TARX = "tarx";
constexpr const char* TAR_UP_Y = "tar_up_y";
constexpr double FLIGHT = 40;  // px/s across while jumping
constexpr int PARTICLE_SPARK = 0;

double GorvatStepGravity() { return Game::g && Game::g->fzx ? Game::g->fzx->frame_gravy.y : 0; }
}  // namespace

GorvatIQ::GorvatIQ(Unit& u) {
  u.reload = false;
  u.data.Set(Data::BOSS, true);
  // A slot that reads 0 counts as not set yet and gets its starting value.
  if (u.data.Get(MODE).Num() == 0) u.data.Set(MODE, FIRE);
  if (u.data.Get(WAITER).Num() == 0) u.data.Set(WAITER, 1);
  const Unit* me = PlayerLogic::Controlled();
  const PhysVec at = IQReader::BodyAt(u);
  const PhysVec pl = me ? IQReader::BodyAt(*me) : PhysVec{};
  if (me) {
    u.scale_x = pl.x < at.x ? -1 : 1;
    u.view_dir = u.scale_x == 1 ? 0 : M_PI;
  }
  int mode = int(u.data.Get(MODE).Num());
  // The wait starts at 1 and grows by DELTA while there is no target, so a jump comes after a
  // little more than 3 game seconds; a reloading weapon starts one at once.
  if (u.data.Get(WAITER).Num() > 4 || (u.w && u.w->reload_time > 0 && mode == FIRE)) {
    u.reload = true;
    mode = JUMP_BEFOR;
    u.data.Set(MODE, mode);
  }
  const double range = u.w && u.w->weapon ? u.w->weapon->range : 0;
  // Without a weapon the range is 0 and the strict comparison can't hold, so the unit doesn't
  // fire.
  u.fire = me && std::fabs(pl.y - at.y) < 32 && std::fabs(pl.x - at.x) < range;
  switch (mode) {
    case FIRE:
      u.data.Set(WAITER, u.fire ? 1 : u.data.Get(WAITER).Num() + Gh::DELTA);
      break;
    case JUMP_BEFOR: JumpJump(u); break;
    case JUMP_MOVE: MoveJump(u); break;
    default: break;
  }
  if (u.visual) VisualMaster(u);
}

void GorvatIQ::JumpJump(Unit& u) {
  PhysVec at = IQReader::BodyAt(u);
  // Field y grows downward: the flight height is 16 px above the take-off point.
  u.data.Set(TAR_UP_Y, at.y - 16);
  at.y -= 2;
  IQReader::Place(u, at);
  IQReader::SetVelocity(u, {IQReader::Velocity(u).x, 0});
  const Unit* me = PlayerLogic::Controlled();
  const double old = u.data.Get(TARX).Num();
  double tarx = 0;
  // The player is the target only when more than 16 px from the last landing point. With 100
  // stored, a player at 150 is jumped at, while one at 110 leads to a random point.
  if (me && std::fabs(old - IQReader::BodyAt(*me).x) > 16) {
    tarx = IQReader::BodyAt(*me).x;
  } else {
    const Logic* logic = Logic::Now();
    if (logic && logic->HasExtent())
      tarx = logic->min_x + 32 + RoundRandom::Num() * (logic->max_x - logic->min_x - 32);
    else
      tarx = at.x;  // a room without extent: it lands where it took off
  }
  u.data.Set(TARX, tarx);
  u.data.Set(MODE, JUMP_MOVE);
  u.data.Set(WAITER, 1);
}

void GorvatIQ::MoveJump(Unit& u) {
  u.fire = false;
  const PhysVec at = IQReader::BodyAt(u);
  PhysVec v = IQReader::Velocity(u);
  const double tarx = u.data.Get(TARX).Num();
  v.x = at.x < tarx ? FLIGHT : -FLIGHT;
  if (std::fabs(at.x - tarx) < 5) {
    v.x *= 0.5;
    u.data.Set(MODE, FIRE);
    u.data.Set(WAITER, 0);  // back to 1 at the next step
    // Without this a weapon still reloading would send the unit from FIRE straight into another
    // jump at the next step.
    if (u.w) u.w->reload_time = 0;
  } else {
    // The lift is a little more than the frame gravity below the flight height and a little less
    // above it, so the unit climbs there and then hovers around it.
    v.y -= GorvatStepGravity() * (at.y > u.data.Get(TAR_UP_Y).Num() ? 1.07 : 0.95);
    u.data.Set(WAITER, 1);
  }
  IQReader::SetVelocity(u, v);
}

// The damage look: what it shows and throws are looks, drawn from the view's numbers.
void GorvatIQ::VisualMaster(Unit& u) {
  auto* look = dynamic_cast<GorvatBotUF*>(u.visual.get());
  if (!look) return;
  // A unit without basic hit points counts as undamaged, which also avoids dividing by zero.
  const double share = u.hp_basic > 0 ? u.hp / u.hp_basic : 1;
  look->scale_x = u.scale_x;
  const double arms = 9.5 + std::sin(2 * Gh::TIME) * 0.5;
  if (look->arm_l) look->arm_l->y = arms;
  if (look->arm_r) look->arm_r->y = arms;
  FxLogic* fx = Logic::Of<FxLogic>();
  const FxLogic::Looks looks(fx);
  const int smoke = Fxs::IdOf("smoke");
  const PhysVec at = IQReader::BodyAt(u);
  if (share < 0.3) {
    if (GuiRandom::Num() < 0.01 * Gh::MULT) {
      if (look->leg_r) look->leg_r->y = 16 - GuiRandom::Num() * 4;
      const double sx = at.x + 8 * u.scale_x, sy = at.y + 5;
      if (fx) {
        fx->AddChipRound(sx, sy, PARTICLE_SPARK, 4, 10);
        fx->PlaceFx(sx, sy, 0, smoke);
      }
    }
    // Overrides the swing set above, so the damaged arm hangs still; it has to come after that
    // code.
    if (look->arm_r) look->arm_r->y = 11;
    if (share < 0.1) {
      if (look->arm_l) look->arm_l->y = 10;
      if (look->leg_r) look->leg_r->visible = false;
    }
  }
  if (int(u.data.Get(MODE).Num()) == JUMP_MOVE && GuiRandom::Num() < 0.2 * Gh::MULT && fx) {
    fx->PlaceFx(at.x - 3, at.y + u.pivot_y, 0, smoke);
    // At a share of 0.3 or less only one of the two smoke puffs is left.
    if (share > 0.3) fx->PlaceFx(at.x + 3, at.y + u.pivot_y, 0, smoke);
  }
}
