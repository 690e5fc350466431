/*
 * Carries out one named order on a trigger's area. The first word picks the branch; the area's
 * live rectangle, the current room and the main unit supply what it acts on, while moving units
 * and breaking tiles goes through the shared services. Without an area, a room or words nothing
 * happens.
 */
#include "amap/scripts/MapZoneOrders.h"

#include <climits>

#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "amap/scripts/ScriptWords.h"

MapZoneOrders::MapZoneOrders(const std::vector<std::string>& words, const std::shared_ptr<Trigger>& area,
                             OnsScript* run) {
  Room* room = ScriptRound::CurrentRoom();
  if (!area || !room || words.empty()) return;
  const std::string& order = words[0];
  ScriptServices& ops = ScriptServices::services;
  const MapRect box = area->LiveRectangle();
  if (order == "elevator") {
    std::vector<UnitPtr> inside;
    ops.GetUnitsInRect(box, inside, true);
    for (const UnitPtr& u : inside) {
      // A paused elevator is the one state that may depart; one already on its way is left alone.
      if (!u || u->tag_id != Tags::ELEVATOR || u->iq != ELEVATOR_PAUSE) continue;
      u->iq = ELEVATOR_ONWAY;
      ops.MoveKinToNextPoint(u);
    }
  } else if (order == "opendoor") {
    std::vector<UnitPtr> inside;
    ops.GetUnitsInRect(box, inside, true);
    for (const UnitPtr& u : inside)
      if (u && u->f_body && u->tag_id == Tags::ELEVATOR) OnsScript open(u, nullptr, "on_call", true, true);
  } else if (order == "kill") {
    // A bare "kill" keeps this 0 and does nothing. With "kill 1" the main unit dies, provided its
    // on_action marks it as a transport.
    int what = 0;
    if (words.size() > 1 && !ScriptWords::Int(words[1], &what)) {
      if (run) run->Fail("Bad number \"" + words[1] + "\"");
      return;
    }
    UnitPtr me = ScriptRound::MainUnit();
    if (what == 1 && me && me->on_action == "this transport") me->hp = 0;
  } else if (order == "player_to_transport") {
    UnitPtr ride;
    for (const UnitPtr& u : room->units)
      if (u && ScriptRound::Inside(box, u->x, u->y) && u->on_action == "this transport") {
        ride = u;
        break;
      }
    if (!ride) return;
    if (ride->visual_type == "helicopter") {
      ride->antigravity = 1;
      ride->data.Set("tail_speed", 1);
    }
    ops.ToTransport(ride);
  } else if (order == "break_floor") {
    UnitPtr me = ScriptRound::MainUnit();
    if (!me) return;
    const int cx = Map::GetMapCord(me->x), cy = Map::GetMapCord(me->y);
    // From row 10 the search covers rows 10 to 29 and stops at the first solid tile; -1 means none
    // was met.
    long long found = -1;
    for (long long r = cy; r < cy + FLOOR_SEARCH && r <= INT_MAX && found < 0; ++r)
      if (room->Tile(cx, int(r), Map::LAYER_MB_SOLID)) found = r;
    if (found < 0) return;
    std::vector<MapBitPtr> doomed;
    for (long long c = cx - 1LL; c <= cx + 1LL; ++c) {
      if (c < INT_MIN || c > INT_MAX) continue;
      // Each of the three columns is followed down from that row to its first gap.
      for (long long r = found; r <= INT_MAX; ++r) {
        MapBitPtr mb = room->Tile(int(c), int(r), Map::LAYER_MB_SOLID);
        if (!mb) break;
        doomed.push_back(mb);
      }
    }
    if (doomed.empty()) return;
    // An earlier kill may have taken a tile out of the room, so each is looked up again before its
    // turn.
    for (const MapBitPtr& mb : doomed)
      if (ScriptRound::InCurrentRoom(mb)) ops.KillMapBit(mb, true);
  } else if (run) {
    run->Note("Unknown area action \"" + order + "\"");
  }
}
