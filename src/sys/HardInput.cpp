#include "sys/HardInput.h"

#include "sys/Sys.h"

HardInput::HardInput() {}
HardInput::~HardInput() {
  if (Sys::hardInput == this) Sys::hardInput = nullptr;
}
void HardInput::UnsetHardInputObject() { Sys::Out("Unsetted all inputs", "HardInput"); }
