#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "amap/MapPoint.h"
#include "sys/Hook.h"

class OnS;
class Unit;
class MapBit;
class Uman;

// The round's operations that the script commands call: one object, `ScriptServices::services`, whose slots
// `Game::WireMap` points at the running round's sub-logics (each does nothing without a round). Tests of the
// commands put recording stand-ins over them; a slot called unset is a broken promise (sys/Check.h).
struct ScriptServices {
  using UnitRef = std::shared_ptr<Unit>;
  // Units logic
  Hook<void(const UnitRef&)> KillUnit{"KillUnit"};
  Hook<void(const UnitRef&)> SetUnit{"SetUnit"};
  Hook<void(const std::string& name, double x, double y, double rotation)> AddUnitLIST{"AddUnitLIST"};
  // Physics bridge: units whose bodies lie in the box (wholly inside with `full`, else touching it)
  Hook<void(const MapRect& box, std::vector<UnitRef>& out, bool full)> GetUnitsInRect{"GetUnitsInRect"};
  // Bullets logic
  Hook<void(int power, int x, int y)> Blow{"Blow"};
  Hook<void(double x, double y, int bullet_id, double direction)> ApearBullet{"ApearBullet"};
  // Effects logic
  Hook<void(int count, int kind, double x, double y, double angle, double length)> AddChip{"AddChip"};
  Hook<void(double x, double y, int kind, int count, double max_length)> AddChipRound{"AddChipRound"};
  Hook<void(double x, double y, double rotation, int fx_id)> PlaceFx{"PlaceFx"};
  // Map-tile logic
  Hook<void(const std::shared_ptr<MapBit>& tile, bool bridge_check)> KillMapBit{"KillMapBit"};
  Hook<void(int x, int y, int layer, double rotation, double scale, const std::string& bit, bool pixels)> AddMapBit{
      "AddMapBit"};
  // Player logic, elevators, the brain dispatcher
  Hook<void(const UnitRef& vehicle)> ToTransport{"ToTransport"};
  Hook<void(const UnitRef&)> MoveKinToNextPoint{"MoveKinToNextPoint"};
  Hook<void(const UnitRef&)> Switch{"Switch"};
  // Per-frame behaviours: the action hint shrinks away; the behaviour number from `on_frame`
  Hook<void(const std::shared_ptr<OnS>&)> OnsCleanPop{"OnsCleanPop"};
  Hook<void(OnS&)> SetOnframe{"SetOnframe"};
  // Bonuses: kind, where it was picked up (none: no sound), the hero (none: the current one)
  Hook<void(int kind, std::optional<MapPoint> at, const std::shared_ptr<Uman>& hero)> Bonus{"Bonus"};

  std::vector<const char*> Unset() const;
  static ScriptServices services;
};
