#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class OnS;

// An animated element of the field's GUI layer (an action hint, the waypoint arrow, a floating text),
// stepped once a running frame by the field GUI logic by its mode.
class Fg : public Sprite {
 public:
  static constexpr int UP_AND_ALFA = 1;   // rises and fades, then goes
  static constexpr int SCALE_UP = 2;      // grows to full size, then pulses
  static constexpr int SCALE_DOWN = 3;    // shrinks, then goes
  static constexpr int SCALE_SINCOS = 4;  // pulses
  static int IDs;                         // serial numbers of the application run

  int id = 0;
  std::weak_ptr<OnS> ons;  // the object the element belongs to (action hints); weak: it may go first
  double time = 0;         // phase of the pulse, radians
  int on_frame = 0;        // animation mode, 0 none

  Fg();
};
using FgPtr = std::shared_ptr<Fg>;
