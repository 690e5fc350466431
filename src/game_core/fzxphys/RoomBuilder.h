#pragma once

class Fzx;
class Room;

// The physics of one room, built into the facade's fresh space: callbacks, the view sensor w by h at
// (x, y), the room's extent (found from its solid tiles at the first entry, then kept in the room),
// gravity, and a body for every placed tile, trigger and unit. Tiles are not merged: each has its own.
class RoomBuilder {
 public:
  RoomBuilder(Fzx& fzx, Room& room, double w, double h, double x, double y);
};
