#pragma once

// Placeholder of the key and game-pad hub: holds only what the start-up chain and the clean call.
class HardInput {
 public:
  HardInput();
  virtual ~HardInput();
  void UnsetHardInputObject();
};
