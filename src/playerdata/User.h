#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class User {
 public:
  User();
  virtual ~User() = default;
  void Save(bool upload = true) {}
};
