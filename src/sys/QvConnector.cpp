/*
 * Forwards the runtime's events to the SysServices callbacks, and to the game screen for a resize,
 * keeping no state of its own beyond the developer folder.
 */
#include "sys/QvConnector.h"

#include "Game.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"

std::string QvConnector::dev_folder = QvConnector::DEFAULT_DEV_FOLDER;

QvConnector::QvConnector() : Connector("Qv Connector") {}

void QvConnector::OnSysInited() {
  // In a debug run the developer hook comes before the game is initialised.
  if (Sys::DEBUG) SysServices::services.dev_on_load();
  SysServices::services.init_game();
}

void QvConnector::OnExit() { SysServices::services.clean_game(true); }

void QvConnector::OnResize() {
  // A resize can arrive while no game screen exists.
  if (Game::screen) Game::screen->SetSizes();
}

void QvConnector::NativeApplicationEvent(const std::string& type) {
  if (type == "deactivate") {
    Sys::Out("Deactivated", "SysEvents");
    SysServices::services.deactivated();
  } else if (type == "activate") {
    Sys::Out("Welcome back!", "SysEvents");
  } else if (type == "userIdle") {
    Sys::Out("User is spleeping", "SysEvent");
  }
}

void QvConnector::OnContextCreated(const std::string* event_type) {
  // A null type only skips the log line; the services are told of the new context either way.
  if (event_type) Sys::Out(*event_type, "QvConnector");
  SysServices::services.context_created();
}

// The one game pad the player bound; "" (no pad) until the records are loaded.
std::string QvConnector::PadId() { return SysServices::services.pad_id(); }
