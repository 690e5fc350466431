#pragma once
#include <memory>
#include <string>

#include "game_core/screen/fieldunits/UnitVisual.h"
#include "platform/display/DisplayObject.h"

class Pixmage;
class Unit;

// A skeleton unit that is not a man (robots, soldiers): one picture per pose and frame, chosen every
// frame from the unit's movement; it may carry a rider's head and puffs smoke while its jet fires.
class SkeletonUI : public Sprite, public UnitVisual {
 public:
  std::string prv_pos = "stand", now_pos = "stand";
  std::shared_ptr<Pixmage> pm;
  int prv_f = 0;
  double now_f = 0;
  int frames_move = 0;

  explicit SkeletonUI(Unit& unit);
  void Frame() override;
};
