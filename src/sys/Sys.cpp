#include "sys/Connector.h"

#include <cstdio>

#include "Game.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/Lan.h"
#include "sys/NativeSetter.h"
#include "sys/PlayerNotices.h"
#include "sys/Ratt.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"
#include "sys/SysSettingsSaver.h"
#include "sys/WriteInErrorLog.h"
#include "sys/fonts/FontLauncher.h"
#include "sys/fonts/RastTextField.h"

std::string Sys::name;
std::string Sys::name_tech;
std::string Sys::PLATFORM = "pc";
bool Sys::DEBUG = false;
OwnedOrder Sys::parts_;
Owned<SysSettingsSaver> Sys::settings{&parts_};
Owned<Connector> Sys::connector{&parts_};
Owned<Display> Sys::screen{&parts_};
Owned<HardInput> Sys::hardInput{&parts_};
Owned<Disk> Sys::disk{&parts_};
Owned<Ratt> Sys::codedecode{&parts_};
Owned<NativeSetter> Sys::native_{&parts_};
Stage* Sys::stage_ = nullptr;
bool Sys::exited_ = false;
std::function<void(const std::string&)> Sys::log_sink;

std::string Sys::TechName(const std::string& n) {
  std::string t = Disk::Lower(n);
  size_t blank = t.find(' ');
  if (blank != std::string::npos) t[blank] = '_';
  return t;
}

std::string Sys::DevMarkerFolder() {
  const std::string& m = Device::Facts().dev_marker_folder;
  return m.empty() ? DEFAULT_DEV_MARKER : m;
}

void Sys::Out(const std::string& line, const std::string& sender, bool console) {
  std::string text = "[" + sender + "] " + line;
  std::fprintf(stdout, "%s\n", text.c_str());
  std::fflush(stdout);
  if (log_sink) log_sink(text);
}

void Sys::Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
  if (log_sink) log_sink(text);
}

void Sys::ErrorCatcher(const SysError& error, const std::string& line, const std::string& from) {
  Out(error.message + " (" + error.name + ")", "ErrorCatcher");
  std::string message = "Error in " + from + ". " + line + std::to_string(error.errorID) + " " + error.name + ". " +
                        error.message;
  WriteInErrorLog(message, error);
}

void Sys::Clean() {
  // Memory is freed as it goes; what matters here is releasing the shared picture cache.
  if (disk) disk->CleanStorages();
}

void Sys::Init(Connector* c, const std::string& platform, Stage* stage) {
  Clean();
  stage_ = stage ? stage : Stage::Current();
  connector.Adopt(c);
  exited_ = false;
  if (stage_) {
    stage_->SetFrameRate(60);
    stage_->SetColor(0);
  }
  name = connector->ApplicationName();
  name_tech = TechName(name);
  PLATFORM = platform;
  Out(name + " (" + name_tech + ") is starting now!", "Sys");
  // Developer mode: a developer build on a desktop with the marker folder present. The file layer
  // switches it off again when the connector names no developer folder.
  bool desktop = PLATFORM == Platforms::PC || PLATFORM == Platforms::MACOS;
  DEBUG = Device::Facts().debugger_runtime && desktop && FileSystem::IsDir(DevMarkerFolder());
  Main();
}

void Sys::Main() {
  disk.Make();
  codedecode.Make();
  native_.Make();
  settings.Make();
  Lan::SetLaguage();
  FontLauncher fonts(true);
  screen.Make(stage_);
}

void Sys::InitOnScreenDone() {
  Out("Screen is inited", "System");
  hardInput.Make();
  Out("All System parts is inited", "System");
  Clean();
  if (screen) screen->color_stage(0);
  connector->OnSysInited();
}

void Sys::OnExit() {
  // The exit button and the window's close may both arrive; the records are saved once.
  if (exited_) return;
  exited_ = true;
  Out("App closing", "System");
  if (settings) settings->Save();
  if (connector) connector->OnExit();
}

void Sys::Exit() {
  OnExit();
  App::Get().Quit(0);
}

void Sys::DropParts() { parts_.DropAll(); }

void Sys::ResetForTests() {
  // A run that never wired the game (a benchmark of the system layer alone) has no game to reset.
  if (SysServices::services.reset_game_for_tests) SysServices::services.reset_game_for_tests();
  DropParts();
  stage_ = nullptr;
  exited_ = false;
  DEBUG = false;
  PLATFORM = "pc";
  name.clear();
  name_tech.clear();
  log_sink = nullptr;
  Lan::ResetForTests();
  RastTextField::ResetForTests();
  ScreenGame::ResetForTests();
  PlayerNotices::ResetForTests();
}
