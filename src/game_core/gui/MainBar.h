#pragma once
#include "platform/display/DisplayObject.h"

class Unit;

// The HUD's main bar: ammunition, health, jet fuel and air of the controlled unit.
class MainBar : public Sprite {
 public:
  // Once a frame while a unit is controlled.
  void FramePlayer(Unit& u, double air, bool can_breathe);
  // Every frame while no unit is controlled: the bar's pictures go until the next FramePlayer.
  void Dead();
};
