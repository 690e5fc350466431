/*
 * Answers a pressed elevator button by sending its cabin on. The constructor has FindeSlug look
 * the cabin up once: FindeEnterPoint finds a rail near the button, GetZone measures the column of
 * rails through it, and the elevator unit inside gives the id kept in the button's data. The cabin
 * is then started, and the button shows its direction and takes over its timer.
 */
#include "game_core/ElevatorSwitcher.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/MapPoint.h"
#include "amap/Tags.h"
#include "amap/Unit.h"
#include "game_core/Behaviour.h"
#include "game_core/FindDirectionWay.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/MoveKinToNextPoint.h"
#include "game_core/UnitsLogic.h"

namespace {
constexpr int SKIN_UP = 1, SKIN_DOWN = 2, SKIN_NO_CABIN = 3;
constexpr int MAX_RUN = 4096;  // no rail run is counted further than this
}  // namespace

ElevatorSwitcher::ElevatorSwitcher(Unit& button) {
  button.data.Set(Data::BACK_IQ, Behaviour::ELEVATOR_BUTTON);
  if (!button.data.Has(Data::SLUG_ID)) FindeSlug(button);
  const int id = int(button.data.Num(Data::SLUG_ID));
  if (id == -1) {
    button.skin = SKIN_NO_CABIN;
    return;
  }
  UnitsLogic* units = Logic::Of<UnitsLogic>();
  std::shared_ptr<Unit> cabin = units ? units->GetUnitById(id) : nullptr;
  if (!cabin) return;
  Unit& c = *cabin;
  if (c.iq == Behaviour::ELEVATOR_PAUSE) {
    MoveKinToNextPoint go(c, 0, Behaviour::ELEVATOR_ONWAY);
  } else if (c.iq != Behaviour::ELEVATOR_ONWAY) {
    // A cabin neither paused nor under way is first given a direction and starts only if that
    // leaves it paused. One already under way is left alone.
    FindDirectionWay find(c, Behaviour::ELEVATOR_PAUSE);
    if (c.iq == Behaviour::ELEVATOR_PAUSE) MoveKinToNextPoint go(c, 0, Behaviour::ELEVATOR_ONWAY);
  }
  button.skin = IQReader::Velocity(c).y > 0 ? SKIN_DOWN : SKIN_UP;
  button.iq_timer = c.iq_timer;
  button.iq = Behaviour::WAITER;
}

void ElevatorSwitcher::FindeSlug(Unit& button) {
  int column = 0, row = 0;
  // Stored before the search, so a failure is remembered and later presses do not search again.
  button.data.Set(Data::SLUG_ID, -1);
  if (!FindeEnterPoint(button, column, row)) return;
  const MapRect zone = GetZone(column, row);
  const GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  const std::vector<UnitPtr>& units = g->map->room->units;
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    const Unit& u = **it;
    if (u.tag_id != Tags::ELEVATOR) continue;
    const PhysVec at = IQReader::BodyAt(u);
    if (at.x >= zone.x && at.x < zone.x + zone.width && at.y >= zone.y && at.y < zone.y + zone.height) {
      button.data.Set(Data::SLUG_ID, u.id);
      return;
    }
  }
}

bool ElevatorSwitcher::FindeEnterPoint(const Unit& button, int& column, int& row) {
  const PhysVec at = IQReader::BodyAt(button);
  const double fx = std::floor(at.x / 16), fy = std::floor(at.y / 16);
  // Written this way round so that NaN fails as well; the casts to int below need a value in
  // range.
  if (!(std::fabs(fx) < 1e9 && std::fabs(fy) < 1e9)) return false;
  const int bx = int(fx), by = int(fy);
  // The row below comes first, then the button's own, then the one above, each searched outward to
  // 3 cells, right before left.
  for (int dy : {1, 0, -1})
    for (int d = 0; d <= 3; ++d)
      for (int side : {1, -1}) {
        if (d == 0 && side == -1) continue;
        if (IQReader::RailAt(bx + d * side, by + dy)) {
          column = bx + d * side;
          row = by + dy;
          return true;
        }
      }
  return false;
}

MapRect ElevatorSwitcher::GetZone(int column, int row) {
  int top = row, bottom = row;
  while (row - top < MAX_RUN && IQReader::RailAt(column, top - 1)) --top;
  while (bottom - row < MAX_RUN && IQReader::RailAt(column, bottom + 1)) ++bottom;
  // Both end rows are included: rails in rows 3 to 7 give y 48 and height 80.
  return {column * 16.0, top * 16.0, 16.0, (bottom - top + 1) * 16.0};
}
