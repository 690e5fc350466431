#pragma once
#include <string>

// One sample of the hero's path: an event code, the controlled unit's hit points and field position,
// each a whole number. Its text is "event.hp.x.y".
class TrackPoint {
 public:
  int event = 0;
  int hp = 0;
  int x = 0;
  int y = 0;
  bool real = false;  // read from a text of four parts

  TrackPoint() = default;
  explicit TrackPoint(int event, int hp = 0, int x = 0, int y = 0) : event(event), hp(hp), x(x), y(y) {}

  std::string toString() const;
  // Parses "event.hp.x.y"; a text of any other number of parts leaves the sample as it is.
  void FromString(const std::string& text);

  // A whole number as the track file holds it: the runtime's cut toward zero with wrap-around, 0 for
  // what is no number.
  static int Whole(double v);
  static int WholeOf(const std::string& text);
};
