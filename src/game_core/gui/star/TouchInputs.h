#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class Pixmage;
class CCField;

// The on-screen controls of a round on the GPU layer, above the HUD board: the pause button in the
// top-right corner, and either the touch pad (stick and buttons where the player's settings put them)
// or, on a desktop without touch input, the mouse controls. They only drive the player logic.
class TouchInputs : public Sprite {
 public:
  // Control numbers (the `id` of each control's picture); 0 is no control.
  static constexpr int ESC = 1, E = 2, R = 3, JUMP = 4, FIRE = 5, Q = 6, WASD = 7;
  static constexpr double STICK_CENTRE = 31;
  static constexpr double DEAD_ZONE = 8;  // vectors this long or shorter keep the last direction

  struct Pad {
    const char* picture;  // the sub-region's atlas name
    int x, y, w, h;       // in the pad sheet "gpad"
    int id;
    const char* name;  // the settings' prefix of its place ("" for the pause button)
  };
  static const Pad PAUSE;
  static const Pad PADS[6];  // made in this order: stick, fire, jump, reload, switch hero, action

  std::shared_ptr<Pixmage> pause;
  std::vector<std::shared_ptr<Pixmage>> pads;  // touch mode, in the order of PADS
  std::shared_ptr<CCField> mouse;              // mouse mode

  TouchInputs();

  // The touch pad is used when the player asked for touch input or on a phone.
  static bool TouchMode();
  // The stick's sector for a vector from its centre (y grows downwards): 0 right, then clockwise to 7
  // up-right; -1 inside the dead zone.
  static int Sector(double dx, double dy);
  // The move of a sector: h -1 left, 1 right; v -1 up, 1 down.
  static void Direction(int sector, int* h, int* v);
  // The top-left corner, in GUI units, of a pad w x h from its stored place; a place outside 0..1 is
  // first replaced by the pad's default (in the settings in memory).
  static Point2 Place(const std::string& pad_name, double w, double h);
  // The control number of a control's picture or anything inside it; 0 for anything else.
  static int ControlOf(const DisplayObject* o);
  static const Pixmage* ControlPicture(const DisplayObject* o);

 private:
  std::shared_ptr<Pixmage> Make(const Pad& pad);
  void OnTouch(DisplayEvent& e);
};
