#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Garderob {
 public:
  Garderob();
  virtual ~Garderob() = default;
};
