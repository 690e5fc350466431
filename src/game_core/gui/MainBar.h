#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class Unit;
class Pixmage;
class SlideBar;
class Ammory;

// The HUD's main bar in the top-left corner: health, jetpack fuel, air and ammunition of the controlled
// unit, the magazine and spare rounds as digits, and the no-air icon. Touched every frame, each piece
// changes only when its value does.
class MainBar : public Sprite {
 public:
  std::shared_ptr<Pixmage> back;
  std::shared_ptr<SlideBar> health, jetpack, air, ammo;
  std::shared_ptr<Ammory> ammory;
  std::shared_ptr<Pixmage> no_air;  // while shown
  bool HERE = false;                // the pieces exist

  MainBar();
  // All pieces anew, as the layout places them.
  void Build();
  // Once a frame while a unit is controlled (a ridden vehicle: no air, can breathe).
  void FramePlayer(Unit& u, double air, bool can_breathe);
  // While no unit is controlled: the pieces go until the next FramePlayer.
  void Dead();
};
