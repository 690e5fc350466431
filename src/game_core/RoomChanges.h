#pragma once
#include <cstdint>

// One counter of what a script can do to the room under a running step: every time the current room's
// state is dropped (the room left, a round run begun or ended, the room's physics space or bullets cleared)
// it moves on. A step that runs scripts takes a stamp first; once the stamp has `Changed()`, a script
// switched rooms or restarted the round, and nothing of the room the step began in may be touched.
class RoomChanges {
 public:
  RoomChanges() : at_(count_) {}
  bool Changed() const { return at_ != count_; }
  static void Count() { ++count_; }

 private:
  uint64_t at_;
  static inline uint64_t count_ = 0;
};
