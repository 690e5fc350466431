#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Multiplayer {
 public:
  Multiplayer();
  virtual ~Multiplayer() = default;
};
