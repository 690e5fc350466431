#pragma once
#include <functional>
#include <vector>

// The developer start hook, run once per start in developer mode before the game is set up: it sets off
// the skeleton and pattern generators (their files are written once their clips have loaded) and writes
// the wear list, then runs the further start tasks.
class DevOnLoad {
 public:
  DevOnLoad();
  // Further start tasks, run last in the order added.
  static std::vector<std::function<void()>>& More();
};
