#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class WeArePons {
 public:
  WeArePons();
  virtual ~WeArePons() = default;
  // One of the free guns for a hero (the first-run reset); the weapon catalogue fills it in.
  void FreeGun(int hero) {}
};
