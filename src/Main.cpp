#include "Main.h"

#include "sys/Sys.h"

int Main::Run(int argc, char** argv) {
  Sys::Out("starting", "Main");
  return 0;
}
