#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Skills {
 public:
  Skills();
  virtual ~Skills() = default;
};
