#include "amap/scripts/ScriptServices.h"

ScriptServices ScriptServices::services;

// Every slot once; the size check fails when a slot is added here but not to the list.
std::vector<const char*> ScriptServices::Unset() const {
  static_assert(sizeof(ScriptServices) == 17 * sizeof(Hook<void()>), "list every slot of ScriptServices in Unset()");
  return HookList::Unset(KillUnit, SetUnit, AddUnitLIST, GetUnitsInRect, Blow, ApearBullet, AddChip, AddChipRound,
                         PlaceFx, KillMapBit, AddMapBit, ToTransport, MoveKinToNextPoint, Switch, OnsCleanPop,
                         SetOnframe, Bonus);
}
