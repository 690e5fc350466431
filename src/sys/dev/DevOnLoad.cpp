#include "sys/dev/DevOnLoad.h"

#include "sys/Sys.h"

DevOnLoad::DevOnLoad() { Sys::Out("Dev Game On Starting", "Game.sys.DevOnLoad"); }
