/*
 * Joins a body and a turning part, whose pivot, place, layer and way of turning come from the
 * shared data of the unit. The constructor turns the behaviour text into a number once, so Frame
 * only compares integers.
 */
#include "game_core/screen/fieldunits/SpinPart.h"

#include <cctype>

#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

SpinPart::SpinPart(Unit& unit) : UnitVisual(unit) {
  unit.skin = 0;
  auto body = std::make_shared<Pixmage>("u" + unit.name + "_0", unit.pivot_x, unit.pivot_y);
  scale_x = scale_y = unit.scale;
  spiner = std::make_shared<Pixmage>("u" + unit.name + "_1");
  if (!unit.shared_data) unit.shared_data = std::make_shared<SharedData>();
  SharedData& sd = *unit.shared_data;
  // The lookup is made afresh on each call, so the pivots written just below are found by the
  // reads after them.
  auto get = [&unit](const char* key) -> const DataValue& { return UnitLook::SharedValue(unit, key); };
  if (!get(Data::SD_FIXPIV).Truthy()) {
    sd[Data::SD_PIVX] = UnitLook::PicWidth(*spiner) / 2;
    sd[Data::SD_PIVY] = UnitLook::PicHeight(*spiner) / 2;
    sd[Data::SD_FIXPIV] = true;
  }
  spiner->pivot_x = get(Data::SD_PIVX).Num();
  spiner->pivot_y = get(Data::SD_PIVY).Num();
  spiner->x = get(Data::SD_SPINX).Num();
  spiner->y = get(Data::SD_SPINY).Num();
  // With SD_TOP_LAYER set the turning part is added after the body, otherwise before it.
  if (get(Data::SD_TOP_LAYER).Truthy()) {
    AddChild(body);
    AddChild(spiner);
  } else {
    AddChild(spiner);
    AddChild(body);
  }
  std::string beh = get(Data::SD_SPINDEHAVIUR).Text();
  // Upper case is forced so that "lift_roll" matches too; any other text gives 0, a part that
  // stays still.
  for (char& c : beh) c = char(std::toupper(static_cast<unsigned char>(c)));
  spiner_bev = beh == "LIFT_ROLL" ? LIFT_ROLL : beh == "SLOW_ROLL" ? SLOW_ROLL : 0;
  UnitLook::Follow(*this, unit, true);
}

void SpinPart::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  UnitLook::Follow(*this, *unit, true);
  // Follow has just copied the unit's y, so the angle fits this frame's height: y = 30 gives 10
  // radians.
  if (spiner_bev == LIFT_ROLL)
    spiner->rotation = y / 3;
  else if (spiner_bev == SLOW_ROLL)
    spiner->rotation += 0.01;
}
