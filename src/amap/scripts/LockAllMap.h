#pragma once

// "lock" without words: every placed tile of the current room, on every layer, becomes indestructible.
class LockAllMap {
 public:
  LockAllMap();
};
