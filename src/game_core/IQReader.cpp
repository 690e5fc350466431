/*
 * Runs the unit brains as a state machine: u.iq names the state, u.iq_timer holds the time left in
 * it, and a brain changes state by writing both. TechFrame has to run before the units are
 * stepped, because walkers, hunters and turrets use the player position it records. Frame then
 * picks one step by u.iq, and the larger brains do their whole step in the constructor of a
 * temporary object. Timers count Gh::DELTA, so slow motion slows the brains too.
 */
#include "game_core/IQReader.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/Unit.h"
#include "amap/Way.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/Behaviour.h"
#include "game_core/ElevatorSwitcher.h"
#include "game_core/FindDirectionWay.h"
#include "game_core/FxLogic.h"
#include "game_core/GorvatIQ.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MoveKinToNextPoint.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RailWaySearch.h"
#include "game_core/SolderIQ.h"
#include "game_core/TourelleIQ.h"
#include "game_core/VorbekGribIQ.h"
#include "game_core/WitchIQ.h"
#include "parts/fx/Fxs.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

void IQReader::TechFrame() {
  const PlayerLogic* p = Logic::Of<PlayerLogic>();
  // Without a controlled unit the coordinates keep their last values, so plr must be tested before
  // they are used.
  plr = p && p->mainunit;
  if (!plr) return;
  const Unit& u = *p->mainunit;
  PhysVec at = BodyAt(u);
  // Cut toward zero: 103.9 becomes 103 and -0.5 becomes 0.
  x_plr = int(std::trunc(at.x));
  y_plr = int(std::trunc(at.y));
}

void IQReader::Frame(Unit& u) {
  switch (u.iq) {
    case Behaviour::BROKEN: Broken(u); break;
    case Behaviour::WALKER: Walker(u); break;
    case Behaviour::WALKER_HUNT: Hunter(u); break;
    case Behaviour::RAILGUN: FindRails(u, Behaviour::RAILMOVEGUN); break;
    case Behaviour::PLATFORM: FindRails(u, Behaviour::RAILMOVE); break;
    case Behaviour::RAILMOVE: RailMove(u, false); break;
    case Behaviour::RAILMOVEGUN: RailMove(u, true); break;
    case Behaviour::TOURELLE:
      // LiteDoIt does not restart the timer, so this step repeats every frame until something sets
      // iq_timer again.
      if (LiteDoIt(u)) {
        TourelleIQ step(u, x_plr, y_plr, plr);
      }
      break;
    case Behaviour::TOURELLE_QUITE:
      if (DoIt(u, 3, 0)) u.scale_x = u.scale_x == 1 ? -1 : 1;
      break;
    case Behaviour::WAITER:
      if (LiteDoIt(u)) {
        // The waiter hands control back to the brain code stored in the unit's data.
        u.iq = int(u.data.Num(Data::BACK_IQ));
        u.skin = 0;
      }
      break;
    case Behaviour::PISTON: {
      FindDirectionWay find(u, Behaviour::PISTON_ONWAY);
      break;
    }
    case Behaviour::PISTON_ONWAY:
      if (LiteDoIt(u)) {
        MoveKinToNextPoint next(u, 3);
      }
      break;
    case Behaviour::ELEVATOR: {
      FindDirectionWay find(u, Behaviour::ELEVATOR_PAUSE);
      break;
    }
    case Behaviour::ELEVATOR_ONWAY:
      if (LiteDoIt(u)) ElevatorArrives(u);
      break;
    case Behaviour::WITCH: {
      WitchIQ step(u);
      break;
    }
    case Behaviour::SOLDER:
      // Thinks again every 0.2 to 0.4 s, which spreads the soldiers over different frames.
      if (DoIt(u, 0.2, 0.2)) {
        SolderIQ step(u);
      }
      break;
    case Behaviour::GORVAT: {
      GorvatIQ step(u);
      break;
    }
    case Behaviour::VORBEKGRIB: {
      VorbekGribIQ step(u);
      break;
    }
    default: break;  // no brain, or one that waits for a call (elevator pause, buttons, the artillery gun)
  }
}

void IQReader::OnHit(Unit& u) {
  // The timer is left as it is and becomes the length of the hunt: a walker hit with 1.5 s left
  // hunts for 1.5 s.
  if (u.iq == Behaviour::WALKER) u.iq = Behaviour::WALKER_HUNT;
}

void IQReader::Switch(Unit& u) {
  if (u.iq == Behaviour::ELEVATOR_BUTTON) {
    ElevatorSwitcher press(u);
  } else if (u.iq == Behaviour::REGULAR_BUTTON) {
    u.skin += 1;  // the switch picture wraps past its last skin
  }
  // The literal text "null" counts as no script, just like an empty one.
  if (u.script.empty() || u.script == "null") return;
  OnsScript run(u.shared_from_this(), nullptr, "script", true, false);
}

bool IQReader::LiteDoIt(Unit& u) {
  if (u.iq_timer > 0) u.iq_timer -= Gh::DELTA;
  return u.iq_timer <= 0;
}

bool IQReader::DoIt(Unit& u, double time, double add, bool scope) {
  if (!LiteDoIt(u)) return false;
  // The random number is drawn only when a spread is asked for, so fixed timers do not advance the
  // round's random sequence.
  u.iq_timer = time + (add != 0 ? RoundRandom::Num() * add : 0);
  return !scope || InScope(u);
}

// Walkers and hunters.

void IQReader::Walker(Unit& u) {
  if (!LiteDoIt(u)) return;
  // The reset comes before the view test, so a walker out of view stands still and looks again
  // after 3 s. The branches below override parts of it.
  FullStop(u);
  if (!InScope(u)) return;
  if (CanISeePlayer(u)) {
    // The 3 s just set by FullStop become the length of the hunt.
    u.iq = Behaviour::WALKER_HUNT;
    HorMoveToPlayer(u);
  } else {
    DumbWalk(u);
  }
}

void IQReader::Hunter(Unit& u) {
  if (LiteDoIt(u)) {
    // Movement and fire stay on for now; the walker step that follows finds the timer spent and
    // clears them through FullStop.
    u.iq = Behaviour::WALKER;  // its timer spent, it looks again at its next step
    return;
  }
  if (!plr) {
    u.iq = Behaviour::WALKER;
    u.iq_timer = 0;
    return;
  }
  HorMoveToPlayer(u);
  // Set anew at each step, so firing ceases as soon as the player is out of range.
  u.fire = InFireRange(u);
}

void IQReader::FullStop(Unit& u) {
  u.iq = Behaviour::WALKER;
  u.iq_timer = 3;
  u.h_move = 0;
  u.v_move = 0;
  u.fire = false;
  u.jump = false;
}

bool IQReader::CanISeePlayer(const Unit& u) const {
  if (!plr) return false;
  // Any scale_x other than 1 counts as facing left. The limits are strict: a unit at x 100 facing
  // right sees a player at 259 but not at 260.
  bool ahead = (u.scale_x == 1 && x_plr > u.x) || (u.scale_x != 1 && x_plr < u.x);
  return ahead && std::fabs(y_plr - u.y) < 32 && std::fabs(x_plr - u.x) < 160;
}

void IQReader::HorMoveToPlayer(Unit& u) const {
  u.h_move = u.x < x_plr ? 1 : -1;
  DumbDir(u);
}

void IQReader::DumbWalk(Unit& u) {
  // Draws below 0.25 give -1, those from 0.75 give 1 and the rest 0: 0.1 gives floor(0.7) - 1 =
  // -1. The extra test below makes standing still likelier yet.
  u.h_move = int(std::floor(RoundRandom::Num() * 2 + 0.5)) - 1;
  u.iq_timer = 2 + RoundRandom::Num() * 2;
  if (RoundRandom::Num() < 0.33) u.h_move = 0;
  DumbDir(u);
}

void IQReader::DumbDir(Unit& u) { u.view_dir = u.scale_x == 1 ? 0 : M_PI; }

bool IQReader::InFireRange(const Unit& u) const {
  double dx = std::fabs(x_plr - u.x);
  // Only the horizontal distance counts. A weapon of range 10 still fires at 15 pixels, because
  // the test below accepts anything under 20.
  if (u.w && u.w->weapon && dx < u.w->weapon->range) return true;
  return dx < 20;
}

// Broken machines smoke and decay.
void IQReader::Broken(Unit& u) {
  // Due every 0 to 3 s and only in view, so a broken machine out of view neither smokes nor loses
  // hp.
  if (!DoIt(u, 0, 3, true)) return;
  FxLogic* fx = Logic::Of<FxLogic>();
  double sx = u.x + RoundRandom::Num() * u.pivot_x;
  double sy = u.y + RoundRandom::Num() * u.pivot_y;
  if (fx) fx->PlaceFx(sx, sy, 0, Fxs::IdOf("tinsmoke"));
  if (u.hp_basic > 0) u.hp -= 2;
}

// Rail movers: the track is traced once, then each spent timer heads for the next way point.

void IQReader::FindRails(Unit& u, int moving_code) {
  RailWaySearch search(u);
  if (u.data.Get(Data::WAYPOINTS).WayRef()) {
    u.iq = moving_code;
    // A spent timer lets RailMove head for its first way point at the next step.
    u.iq_timer = 0;
  } else {
    u.iq = 0;
  }
}

void IQReader::RailMove(Unit& u, bool gun) {
  if (!LiteDoIt(u)) return;
  std::shared_ptr<Way> way = u.data.Get(Data::WAYPOINTS).WayRef();
  if (!way || way->Len() == 0) return;
  way->MoveToNext(u);
  if (gun) u.fire = true;
}

void IQReader::ElevatorArrives(Unit& u) {
  u.iq = Behaviour::ELEVATOR_PAUSE;
  // The timer can end up to a frame late, so the cabin may have passed its stop; it is halted and
  // then set exactly on the way point.
  SetVelocity(u, {0, 0});
  if (const MapPoint* p = u.data.Get(Data::WAYPOINT).Point()) Place(u, {p->x, p->y});
}

// Shared helpers.

PhysVec IQReader::BodyAt(const Unit& u) { return u.f_body ? u.f_body->Position() : PhysVec{u.x, u.y}; }

// Writes the unit and its body together so that BodyAt and x, y agree. The speed is not touched; a
// moving unit has to be stopped separately, as ElevatorArrives does.
void IQReader::Place(Unit& u, PhysVec at) {
  u.x = at.x;
  u.y = at.y;
  if (u.f_body) u.f_body->SetPosition(at);
}

void IQReader::SetVelocity(Unit& u, PhysVec v) {
  if (u.f_body) u.f_body->SetVelocity(v);
}

PhysVec IQReader::Velocity(const Unit& u) { return u.f_body ? u.f_body->Velocity() : PhysVec{}; }

int IQReader::TagAt(int column, int row) {
  const GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return Tags::NONE;
  return g->map->GetTag(column, row);
}

bool IQReader::RailAt(int column, int row) { return TagAt(column, row) == Tags::RAIL; }

bool IQReader::InScope(const Unit& u) {
  const Logic* logic = Logic::Now();
  return logic && logic->live_screen.Uinscope(u);
}

// Halves round upward: 0.7 gives 1, -0.7 gives -1, 0.5 gives 1, but -0.5 gives 0.
int IQReader::AxisStep(double v) { return int(std::floor(v + 0.5)); }
