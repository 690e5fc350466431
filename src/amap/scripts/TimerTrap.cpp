/*
 * Applies one fire pulse in its constructor: units in the area are burnt first, in view or not,
 * and fires are then scattered at random points only if the area meets the live screen.
 */
#include "amap/scripts/TimerTrap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/Logic.h"
#include "parts/fx/Fxs.h"
#include "sys/RoundRandom.h"

TimerTrap::TimerTrap(const MapRect& area, const std::string&) {
  Logic* logic = ScriptRound::L();
  if (!logic) return;
  ScriptServices& ops = ScriptServices::services;
  std::vector<UnitPtr> in;
  ops.GetUnitsInRect(area, in, false);
  for (const UnitPtr& u : in) {
    if (!u) continue;
    u->infire += BURN;
    // Pulses multiply: 100 hit points become 70, then about 49.
    if (u->hp_basic > 0) u->hp *= KEEP;
  }
  if (!logic->live_screen.Intersects(Rect2{area.x, area.y, area.width, area.height})) return;
  // One fire for every 40 square pixels: 80 by 50 gives 100, and 200 by 100 gives 500, cut to 400.
  // The limit is applied to the double, before the cast, so a huge area cannot overflow the int.
  const double count = std::floor(area.width * area.height / 40);
  const int fires = count > MOST_FIRES ? MOST_FIRES : count > 0 ? int(count) : 0;
  for (int i = 0; i < fires; ++i)
    ops.PlaceFx(area.x + RoundRandom::Num() * area.width, area.y + RoundRandom::Num() * area.height, 0, Fxs::FIRE_ID);
}
