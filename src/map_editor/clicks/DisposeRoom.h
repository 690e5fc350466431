#pragma once

// Deletes the current room from the edited map and opens the room "main" at centre 0, 0 and zoom 1 (a new
// empty "main" when the deleted room was "main"). The room settings section runs it once its cleaning
// question is answered "yes". The whole work is in the constructor.
class DisposeRoom {
 public:
  DisposeRoom();
};
