#include "sys/Executer.h"

#include <string>

#include "sys/Sys.h"

void Executer::RunMainMenu(int page) {
  menu_page = page;
  current_run_target = 4;
  Sys::Out("Starting EXECUTER for code " + std::to_string(current_run_target), "Game.Executer");
  delete this;
}
