#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class Floppy {
 public:
  Floppy();
  virtual ~Floppy() = default;
};
