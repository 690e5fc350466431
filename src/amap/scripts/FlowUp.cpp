/*
 * Applies one frame of upward flow to the units in an area, then may add one halo chip. The lift
 * is measured against the physics' own gravity step, so it has to be applied anew each frame to
 * hold a unit up.
 */
#include "amap/scripts/FlowUp.h"

#include <algorithm>

#include "Game.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

FlowUp::FlowUp(const std::shared_ptr<Trigger>& area) {
  GrubwickTheGame* g = ScriptRound::Round();
  Logic* logic = ScriptRound::L();
  if (!area || !g || !logic) return;
  const MapRect box = area->LiveRectangle();
  ScriptServices& ops = ScriptServices::services;
  // Without physics the step is 0 and only the sideways slowing is left.
  const double step = g->fzx ? g->fzx->frame_gravy.y : 0;
  std::vector<UnitPtr> in;
  ops.GetUnitsInRect(box, in, false);
  for (const UnitPtr& u : in) {
    if (!u || !u->f_body || u->f_body->Kind() != BodyKind::DYNAMIC) continue;
    // With a step of 10, drifting takes off 10.3 and rises by 0.3 net of gravity; steering up
    // takes off 13, and steering down 8, so the unit still sinks by 2.
    const double factor = u->v_move == -1 ? STEER_UP : u->v_move == 1 ? STEER_DOWN : DRIFT;
    PhysVec v = u->f_body->Velocity();
    u->f_body->SetVelocity({v.x * SIDEWAYS, v.y - step * factor});
  }
  // The chip is placed in the overlap of area and view; an empty overlap ends the call before any
  // random number is drawn.
  const LiveRect& view = logic->live_screen;
  const double x0 = std::max(box.x, view.x), y0 = std::max(box.y, view.y);
  const double x1 = std::min(box.x + box.width, view.x + view.width),
               y1 = std::min(box.y + box.height, view.y + view.height);
  // With a MULT of 1 about one call in five adds a chip.
  if (x1 <= x0 || y1 <= y0 || !(RoundRandom::Num() > 0.8 * Gh::MULT)) return;
  const double px = x0 + RoundRandom::Num() * (x1 - x0), py = y0 + RoundRandom::Num() * (y1 - y0);
  ops.AddChip(1, /*HALO*/ 10, px, py, 0, 0);
}
