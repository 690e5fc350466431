#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Garderob {
 public:
  Garderob();
  virtual ~Garderob() = default;
  // Random free clothes for a new hero (the first-run reset); the wardrobe fills it in.
  void FirstTimeWear(int hero) {}
};
