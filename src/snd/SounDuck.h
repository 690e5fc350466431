#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class SounDuck {
 public:
  SounDuck();
  virtual ~SounDuck() = default;
};
