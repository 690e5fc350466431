#include "sys/Sys.h"

#include <cstdio>

#include "sys/Disk.h"
#include "sys/WriteInErrorLog.h"

std::string Sys::name;
std::string Sys::name_tech;
std::string Sys::PLATFORM = "pc";
bool Sys::DEBUG = false;
SysSettingsSaver* Sys::settings = nullptr;
Connector* Sys::connector = nullptr;
Display* Sys::screen = nullptr;
HardInput* Sys::hardInput = nullptr;
Disk* Sys::disk = nullptr;
Ratt* Sys::codedecode = nullptr;
std::function<void(const std::string&)> Sys::log_sink;

std::string Sys::TechName(const std::string& n) {
  std::string t = Disk::Lower(n);
  size_t blank = t.find(' ');
  if (blank != std::string::npos) t[blank] = '_';
  return t;
}

void Sys::Out(const std::string& line, const std::string& sender, bool console) {
  std::string text = "[" + sender + "] " + line;
  std::fprintf(stdout, "%s\n", text.c_str());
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
  if (disk) disk->CleanStorages();
}

void Sys::Init(Connector* c, const std::string& platform) {
  Clean();
  connector = c;
  PLATFORM = platform;
}

void Sys::Main() {}
void Sys::InitOnScreenDone() {}
void Sys::OnExit() { Out("App closing", "System"); }
void Sys::Exit() { OnExit(); }

void Sys::ResetForTests() {
  delete disk;
  disk = nullptr;
  settings = nullptr;
  connector = nullptr;
  screen = nullptr;
  hardInput = nullptr;
  codedecode = nullptr;
  DEBUG = false;
  name.clear();
  name_tech.clear();
  log_sink = nullptr;
}
