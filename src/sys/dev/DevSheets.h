#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

// The developer sheets' common steps: a snapshot of a display object saved into the user folder's
// "screenshots/".
class DevSheets {
 public:
  static std::string Shots();  // the user folder's "screenshots/"
  // Draws the object into a transparent picture of its size and saves it; false when it has no size.
  static bool Save(DisplayObject& object, const std::string& file);
  // The runtime's rounding: floor(v + 0.5).
  static double Round(double v);
};
