#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Umanity {
 public:
  Umanity();
  virtual ~Umanity() = default;
};
