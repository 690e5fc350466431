#pragma once

// Placeholder of the profile record: holds only what the start-up chain touches.
class SesnProfile {
 public:
  int appruns = 0;
  int data_version = 0;
};
