#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "amap/MapPoint.h"

class OnS;
class Unit;
class MapBit;
class Uman;
class OnsScript;

// Operations of round parts that are still being built, which script commands need. Each slot is empty
// until its part exists; then the part fills it in Game::WireServices (or the command calls the part
// directly and the slot goes). A command asks Missing() first: an empty slot logs the line once as
// unavailable, with the object that holds it, marks the run failed and the command does nothing, so no
// line is dropped silently and none is half done. Tests put stand-ins into the slots.
class NotYetBuilt {
 public:
  using UnitRef = std::shared_ptr<Unit>;
  struct Ops {
    // Units logic
    std::function<void(const UnitRef&)> KillUnit;
    std::function<void(const UnitRef&)> SetUnit;
    std::function<void(const std::string& name, double x, double y, double rotation)> AddUnitLIST;
    // Physics bridge: units whose bodies lie in the box (wholly inside with `full`, else touching it)
    std::function<void(const MapRect& box, std::vector<UnitRef>& out, bool full)> GetUnitsInRect;
    // Bullets logic
    std::function<void(int power, int x, int y)> Blow;
    std::function<void(double x, double y, int bullet_id, double direction)> ApearBullet;
    // Effects logic
    std::function<void(int count, int kind, double x, double y, double angle, double length)> AddChip;
    std::function<void(double x, double y, int kind, int count, double max_length)> AddChipRound;
    std::function<void(double x, double y, double rotation, int fx_id)> PlaceFx;
    // Map-tile logic
    std::function<void(const std::shared_ptr<MapBit>& tile, bool bridge_check)> KillMapBit;
    std::function<void(int x, int y, int layer, double rotation, double scale, const std::string& bit, bool pixels)>
        AddMapBit;
    // Player logic, elevators, the brain dispatcher
    std::function<void(const UnitRef& vehicle)> ToTransport;
    std::function<void(const UnitRef&)> MoveKinToNextPoint;
    std::function<void(const UnitRef&)> Switch;
    // Per-frame behaviours: the action hint shrinks away; the behaviour number from `on_frame`
    std::function<void(const std::shared_ptr<OnS>&)> OnsCleanPop;
    std::function<void(OnS&)> SetOnframe;
    // Bonuses: kind, where it was picked up (none: no sound), the hero (none: the current one)
    std::function<void(int kind, std::optional<MapPoint> at, const std::shared_ptr<Uman>& hero)> Bonus;
  };
  static Ops ops;

  // True (after logging) when the slot is empty. `run` may be null for the timed pulses, which have no
  // line: then the job's name is logged.
  template <class F>
  static bool Missing(OnsScript* run, const F& slot, const char* operation) {
    if (slot) return false;
    Report(run, operation);
    return true;
  }
  static void Report(OnsScript* run, const char* operation);
};
