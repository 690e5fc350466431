#pragma once

// A fresh start for a new player or a profile of an older format; constructing it does the whole work.
class FirstRun {
 public:
  FirstRun();
};
