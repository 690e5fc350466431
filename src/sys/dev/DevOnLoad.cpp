/*
 * Runs the developer generators in a fixed order and then the tasks of More(), a function-local
 * static list that comes into being on first use.
 */
#include "sys/dev/DevOnLoad.h"

#include "sys/Sys.h"
#include "sys/dev/MakeAllWear.h"
#include "sys/dev/skeletoner/MakeAllPatterns.h"
#include "sys/dev/skeletoner/MakeAllSceletons.h"

DevOnLoad::DevOnLoad() {
  Sys::Out("Dev Game On Starting", "Game.sys.DevOnLoad");
  MakeAllSceletons();
  MakeAllPatterns();
  MakeAllWear();
  for (const auto& task : More()) task();
}

std::vector<std::function<void()>>& DevOnLoad::More() {
  static std::vector<std::function<void()>> tasks;
  return tasks;
}
