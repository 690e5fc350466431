#pragma once

class Unit;
struct MapRect;

// A press of an elevator button, done by the constructor. On the first press the button finds its cabin:
// the rail cell nearest its own cell (the row below first, then its own row, then the row above; in each
// row the nearest column, right before left, up to three columns away), the vertical run of rails through
// it, and the last elevator cabin of the room standing in that run (its id in data slot SLUG_ID, -1 for
// none). Then the cabin is sent to its other end (a travelling cabin goes on), and the button shows the
// direction (skin 1 up or standing, 2 down; 3 no cabin) and waits the cabin's travel time.
class ElevatorSwitcher {
 public:
  explicit ElevatorSwitcher(Unit& button);

 private:
  static void FindeSlug(Unit& button);
  // The rail cell nearest the button's cell, or false.
  static bool FindeEnterPoint(const Unit& button, int& column, int& row);
  // The vertical run of rail cells through a rail cell, as a rectangle one cell wide (field pixels).
  static MapRect GetZone(int column, int row);
};
