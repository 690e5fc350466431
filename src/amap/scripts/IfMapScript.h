#pragma once

class OnsScript;

// "if": every word "$name" tests the round variable, every "#name" the in-game counter of that name (a
// value that is set and not empty passes, "0" too); the other words, in order, make the line that runs
// when every test passes and the line has at least 3 characters.
class IfMapScript {
 public:
  explicit IfMapScript(OnsScript& run);
};
