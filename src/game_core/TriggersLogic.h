#pragma once
#include <memory>
#include <set>
#include <vector>

#include "game_core/ILogical.h"

class Trigger;

// The trigger areas of the current room: their per-frame behaviours and action hints, the call numbers
// waiting for their room, and removal for good.
class TriggersLogic : public ILogical {
 public:
  std::vector<int> waiters;  // unique numbers of triggers whose "on_call" is pending
  std::set<int> running;     // numbers whose calls are being run (RunUnicTriggers), not started again inside

  void Frame() override;
  // After every room switch, also a switch to the same room: runs the calls waiting for this room.
  void RoomSwitch();
  void Clean() override;
  void RemoveTrigger(const std::shared_ptr<Trigger>& t);
};
