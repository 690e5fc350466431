#pragma once

// Placeholder of the screen switcher: a switch is one new Executer; it owns itself until its build step.
class Executer {
 public:
  int menu_page = 2;
  int current_run_target = 0;
  void RunMainMenu(int page = 2);
};
