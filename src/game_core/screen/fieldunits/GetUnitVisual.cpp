/*
 * Compares the unit's visual type with the known ones in turn; the first match decides the class,
 * and a type that matches none gets the plain visual or the one with a head. Each result goes
 * through Make, so the unit and the caller share one object.
 */
#include "game_core/screen/fieldunits/GetUnitVisual.h"

#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "game_core/screen/fieldunits/ArtgunUF.h"
#include "game_core/screen/fieldunits/BasicUF.h"
#include "game_core/screen/fieldunits/BasicWhithHeadUF.h"
#include "game_core/screen/fieldunits/CarUF.h"
#include "game_core/screen/fieldunits/ChekPointUF.h"
#include "game_core/screen/fieldunits/ForcedUF.h"
#include "game_core/screen/fieldunits/GorvatBotUF.h"
#include "game_core/screen/fieldunits/HelicopterUF.h"
#include "game_core/screen/fieldunits/ManUI.h"
#include "game_core/screen/fieldunits/PiecUI.h"
#include "game_core/screen/fieldunits/SkeletonUI.h"
#include "game_core/screen/fieldunits/SpinPart.h"
#include "game_core/screen/fieldunits/SwitchUF.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "game_core/screen/fieldunits/VorbekGribUF.h"
#include "game_core/screen/fieldunits/WitchUF.h"

namespace {
// The unit's visual is set only after the constructor has returned, so a constructor cannot yet
// reach its own visual through the unit. The unit is named twice in a call: once for Make, once
// for the constructor.
template <class V, class... A>
DisplayObjectPtr Make(Unit& u, A&&... args) {
  auto v = std::make_shared<V>(std::forward<A>(args)...);
  u.visual = v;
  return v;
}
}  // namespace

DisplayObjectPtr GetUnitVisual::ScreenPlease(Unit& u) {
  using T = UnitVisualType;
  const std::string& t = u.visual_type;
  // Both the unit's own head setting and a filled HEAD slot are needed.
  const bool head = u.head && UnitLook::HasHead(u);
  // The name t refers to the field itself, so this change is seen by the tests below: an LRS2 unit
  // with skins 0 passes them all and reaches the last return.
  if (t == T::LRS2 && u.skins < 1) u.visual_type = T::BASIC;  // one picture: a plain unit for good
  if (t == T::SKELETON) return u.type == "man" ? Make<ManUI>(u, u) : Make<SkeletonUI>(u, u);
  if (t == T::VIEWSCALE) return head ? Make<BasicWhithHeadUF>(u, u) : Make<BasicUF>(u, u, true);
  if (t == T::SWITCH) return Make<SwitchUF>(u, u);
  if (t == T::P4P) return Make<PiecUI>(u, 4, u);
  if (t == T::LRS2) return Make<SpinPart>(u, u);
  if (t == T::HELICOPTER) return Make<HelicopterUF>(u, u);
  if (t == T::CHEKPOINT) return Make<ChekPointUF>(u, u);
  if (t == T::ARTGUN) return Make<ArtgunUF>(u, u);
  if (t == T::CAR) return Make<CarUF>(u, u);
  if (t == T::FORCED) return Make<ForcedUF>(u, u);
  if (t == T::WITCH) return Make<WitchUF>(u, u);
  if (t == T::GORVAT) return Make<GorvatBotUF>(u, u);
  if (t == T::VORBEKGGRIB) return Make<VorbekGribUF>(u, u);
  return head ? Make<BasicWhithHeadUF>(u, u) : Make<BasicUF>(u, u, false);
}
