#include "sys/QvConnector.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"
#include "playerdata/User.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/dev/DevOnLoad.h"

std::string QvConnector::dev_folder = QvConnector::DEFAULT_DEV_FOLDER;

QvConnector::QvConnector() : Connector("Qv Connector") {}

void QvConnector::OnSysInited() {
  if (Sys::DEBUG) DevOnLoad();
  Game::InitGame();
}

void QvConnector::OnExit() { Game::Clean(true); }

void QvConnector::OnResize() {
  if (Game::screen) Game::screen->SetSizes();
}

void QvConnector::NativeApplicationEvent(const std::string& type) {
  if (type == "deactivate") {
    Sys::Out("Deactivated", "SysEvents");
    // A running or paused round pauses and shows its pause pop-up; a won or lost one stays as it is.
    if (Game::g && Game::g->logic) Game::g->logic->BackButton(true);
  } else if (type == "activate") {
    Sys::Out("Welcome back!", "SysEvents");
  } else if (type == "userIdle") {
    Sys::Out("User is spleeping", "SysEvent");
  }
}

void QvConnector::OnContextCreated(const std::string* event_type) {
  if (event_type) Sys::Out(*event_type, "QvConnector");
  if (Game::g && Game::g->field) Game::g->field->CallBigMapMaker();
}

// The one game pad the player bound; "" (no pad) until the records are loaded.
std::string QvConnector::PadId() { return Game::user ? Game::user->pad.pad_id : ""; }
