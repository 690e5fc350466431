/*
 * Writes one fixed line to the log, whatever the command.
 */
#include "netco/NetQv.h"

#include "sys/Sys.h"

void NetQv::DevSender(const std::string& command) { Sys::Out("Kill all humans", "NetQv"); }
