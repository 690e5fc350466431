#pragma once

// Removes the current room from the edited map and opens "main" at its centre 0, 0 and zoom 1 (a new
// empty "main" when the removed room was "main"). The room settings panel runs it once the map maker has
// said yes to cleaning the room.
class DisposeRoom {
 public:
  DisposeRoom();
};
