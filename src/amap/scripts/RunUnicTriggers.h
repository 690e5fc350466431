#pragma once
#include <string>
#include <vector>

// Calls trigger areas by number: the numbers join the triggers logic's waiting list, then every waiting
// number whose areas stand in the current room has their "on_call" lines run, and leaves the list. The
// room switch runs it without numbers. A number whose pass is running is not started again from
// inside it (an area that calls its own number, two that call each other): the inner call is absorbed.
class RunUnicTriggers {
 public:
  explicit RunUnicTriggers(const std::vector<std::string>& numbers = {});
};
