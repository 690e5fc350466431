/*
 * Chooses a scale by trying sizes in falling order, then applies it to an object, narrowing the
 * width alone as a last resort.
 */
#include "sys/fonts/TextFit.h"

double TextFit::Size(double w, double h, double room_w, double room_h, double largest) {
  auto fits = [&](double s) { return w * s <= room_w && (room_h <= 0 || h * s <= room_h); };
  if (fits(largest)) return largest;
  double s = largest;
  for (double step : SIZES) {
    // Text 100 wide in a room of 60 tries 1 (100), 0.75 (75) and settles on 0.5 (50). With
    // `largest` at 0.5 or less no step is left and `largest` itself is returned.
    if (step >= largest) continue;
    s = step;
    if (fits(s)) break;
  }
  return s;
}

double TextFit::Into(DisplayObject& o, double room_w, double room_h, double largest) {
  const Rect2 b = o.LocalBounds();
  const double w = b.x + b.width, h = b.y + b.height;  // from the object's origin, as it is placed
  const double s = Size(w, h, room_w, room_h, largest);
  o.scale_x = o.scale_y = s;
  // Text 200 wide in a room of 60 is still 100 wide at 0.5, so scale_x becomes 0.3 while scale_y
  // stays 0.5.
  if (w * s > room_w && w > 0) o.scale_x = room_w / w;
  return o.scale_x;
}
