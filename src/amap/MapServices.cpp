#include "amap/MapServices.h"

MapServices MapServices::services;

// Every slot once; the size check fails when a slot is added here but not to the list.
std::vector<const char*> MapServices::Unset() const {
  static_assert(sizeof(MapServices) == 14 * sizeof(Hook<void()>), "list every slot of MapServices in Unset()");
  return HookList::Unset(SetUnitBehaviour, SetMotionId, FxIdOf, MakeWeapon, FrameIdOf, BodyPosition, SetBodyVelocity,
                         QualitySetting, StoreQuality, GameRoom, EditorRoom, DrawLightIcon, Mult, PlayerId);
}
