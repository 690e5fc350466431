#pragma once

class OnsScript;

// The "dae" step after a command: the target's action hint shrinks away, a unit is killed through the
// units logic, a trigger area is removed. An object the command already killed or removed (it is no
// longer in the current room) is not deleted a second time.
class DeleteAfterExecution {
 public:
  explicit DeleteAfterExecution(OnsScript& run);
};
