#pragma once
#include <memory>

#include "playerdata/SesnProfile.h"

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class User {
 public:
  User();
  virtual ~User() = default;
  std::unique_ptr<SesnProfile> profile = std::make_unique<SesnProfile>();
  void Save(bool upload = true) {}
};
