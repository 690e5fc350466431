/*
 * Logs on construction that the named connector is ready.
 */
#include "sys/Connector.h"

#include "sys/Sys.h"

Connector::Connector(const std::string& name) { Sys::Out("Connector " + name + " is ready", "Connector SYS: " + name); }
