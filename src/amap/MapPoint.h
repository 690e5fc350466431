#pragma once

// A point or a velocity in field pixels, as map objects and data slots hold them.
struct MapPoint {
  double x = 0;
  double y = 0;
  bool operator==(const MapPoint&) const = default;
};

// A rectangle in field pixels.
struct MapRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const MapRect&) const = default;
};
