#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sys/Hook.h"

class Unit;
class Room;
class Light;
class FieldWeapon;

// What the map model calls upward (into the round, the view, the editor and the player's records). One object,
// `MapServices::services`, filled by `Game::WireServices`; the slots keep the names they had on their classes.
struct MapServices {
  // Unit: the behaviour and motion codes of a unit (they also clear `motion`), the effect number of an effect
  // name and the field weapon of a gun name.
  Hook<void(Unit&)> SetUnitBehaviour{"SetUnitBehaviour"};
  Hook<void(Unit&)> SetMotionId{"SetMotionId"};
  Hook<int(const std::string& fx)> FxIdOf{"FxIdOf"};
  Hook<std::shared_ptr<FieldWeapon>(const std::string& weapon, Unit&)> MakeWeapon{"MakeWeapon"};
  // OnS: the number of a per-frame behaviour name (0 when it names none); no answer while there is no
  // behaviour table, and the number read stays.
  Hook<std::optional<int>(const std::string& name)> FrameIdOf{"FrameIdOf"};
  // Way: where a unit's body is (false: no body, the unit's own position holds) and setting its velocity.
  Hook<bool(const Unit&, double& x, double& y)> BodyPosition{"BodyPosition"};
  Hook<void(Unit&, double vx, double vy)> SetBodyVelocity{"SetBodyVelocity"};
  // LightMapCreator: the player's light_quality setting (read, and written back when it is raised), the
  // current rooms of the round and of the editor, the editor's light icons and the round's speed multiplier.
  Hook<int()> QualitySetting{"QualitySetting"};
  Hook<void(int)> StoreQuality{"StoreQuality"};
  Hook<std::shared_ptr<Room>()> GameRoom{"GameRoom"};
  Hook<std::shared_ptr<Room>()> EditorRoom{"EditorRoom"};
  Hook<void(const Light&)> DrawLightIcon{"DrawLightIcon"};
  Hook<double()> Mult{"Mult"};
  // Map: the current player's id, written into every map text.
  Hook<std::string()> PlayerId{"PlayerId"};

  std::vector<const char*> Unset() const;
  static MapServices services;
};
